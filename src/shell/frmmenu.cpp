#include "shell/frmmenu.h"

#include "core/state.h"
#include "core/tarihbul.h"
#include "data/connection.h"
#include "data/dm.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "shell/application.h"
#include "shell/clickablelabel.h"
#include "shell/connectionprefetch.h"
#include "shell/errortext.h"
#include "shell/frmabout.h"
#include "shell/frmpsswd.h"
#include "shell/frmsplash.h"
#include "shell/frmsystem.h"
#include "shell/frmverbilgi.h"
#include "shell/installationsettings.h"
#include "shell/institutionsettings.h"
#include "shell/login.h"
#include "shell/programversion.h"
#include "shell/updater.h"
#include "shell/userrights.h"
#include "shell/verkont.h"
#include "shell/workstationsettings.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/screenclock.h"
#include "ui/style.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

QLabel *label(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

bool isFourDigits(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

FrmMenu::FrmMenu(Options options, FrmSplash *splash, QWidget *parent)
    : QMainWindow(parent), m_options(std::move(options)), m_splash(splash),
      m_ownInstance(m_options.lockFolder),
      m_instance(m_options.instance ? m_options.instance : &m_ownInstance)
{
    setObjectName(QStringLiteral("FRMMENU"));
    setWindowTitle(QStringLiteral("KORVELIKA"));
    buildWindow();
    buildMenu();
}

FrmMenu::~FrmMenu() = default;

// ---------------------------------------------------------------------------------------------
// Window

void FrmMenu::buildWindow()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Panel1"));
    setCentralWidget(central);
    resize(900, 600);

    KURUM = label(central, QStringLiteral("KURUM"));
    KURUM->setAlignment(Qt::AlignCenter);
    KURUM->setWordWrap(true);
    QFont big = KURUM->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    KURUM->setFont(big);

    Label5 = label(central, QStringLiteral("Label5"),
                   QStringLiteral("KORVELIKA (Doğrudan Temin) PROGRAMI"));
    Label5->setAlignment(Qt::AlignCenter);
    QFont title = Label5->font();
    title.setPointSize(title.pointSize() + 4);
    title.setBold(true);
    Label5->setFont(title);

    LBRM = label(central, QStringLiteral("LBRM"));
    LBRM->setAlignment(Qt::AlignCenter);
    Image2 = label(central, QStringLiteral("Image2"));
    Image2->hide();
    auto *tasinir = label(central, QStringLiteral("Label7"), QStringLiteral("TASINIR"));
    tasinir->setAlignment(Qt::AlignCenter);

    LBLYIL = label(central, QStringLiteral("LBLYIL"), QStringLiteral("0000"));
    LUSR = label(central, QStringLiteral("LUSR"));
    LUSRACK = label(central, QStringLiteral("LUSRACK"));
    LBLTARIH = label(central, QStringLiteral("LBLTARIH"));
    LBLGUN = label(central, QStringLiteral("LBLGUN"));
    STSAAT = new ui::ScreenClock(central);
    STSAAT->setObjectName(QStringLiteral("STSAAT"));
    LSRV = label(central, QStringLiteral("LSRV"), QStringLiteral("Localhost"));
    LVER = new ClickableLabel(kProgramVersion, central);
    LVER->setObjectName(QStringLiteral("LVER"));
    LGUNC = label(central, QStringLiteral("LGUNC"), kUpdateSuffix);
    LGUNC->hide();
    CBStil = new QComboBox(central);
    CBStil->setObjectName(QStringLiteral("CBStil"));
    CBStil->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Image1 = new ClickableLabel(QStringLiteral("TAVO"), central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setMinimumSize(64, 40);
    auto *contact = new QPushButton(QStringLiteral("Bize Ulaşın"), central);
    contact->setObjectName(QStringLiteral("BitBtn1"));

    auto *info = new QGridLayout;
    int row = 0;
    info->addWidget(label(central, {}, QStringLiteral("Çalışma Yılı  :")), row, 0);
    info->addWidget(LBLYIL, row++, 1);
    info->addWidget(label(central, {}, QStringLiteral("Kullanıcı:")), row, 0);
    info->addWidget(LUSR, row, 1);
    info->addWidget(LUSRACK, row++, 2);
    info->addWidget(LBLTARIH, row, 0);
    info->addWidget(LBLGUN, row, 1);
    info->addWidget(STSAAT, row++, 2);
    info->addWidget(label(central, {}, QStringLiteral("Ver:")), row, 0);
    auto *version = new QHBoxLayout;
    version->addWidget(LVER);
    version->addWidget(LGUNC);
    version->addStretch();
    info->addLayout(version, row++, 1);
    info->addWidget(label(central, {}, QStringLiteral("Ekran Stili")), row, 0);
    info->addWidget(CBStil, row++, 1);
    info->setColumnStretch(3, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(info, 1);
    bottom->addWidget(LSRV, 0, Qt::AlignBottom);
    bottom->addWidget(contact, 0, Qt::AlignBottom);
    bottom->addWidget(Image1, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(KURUM);
    layout->addWidget(Label5);
    layout->addWidget(LBRM);
    layout->addStretch(1);
    layout->addWidget(tasinir);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(CBStil, &QComboBox::activated, this, &FrmMenu::styleChosen);
    connect(LVER, &ClickableLabel::clicked, this, &FrmMenu::openVersionWindow);
    connect(Image1, &ClickableLabel::clicked, this, &FrmMenu::openAboutWindow);
}

QAction *FrmMenu::addItem(QMenu *menu, const QString &caption, const QString &screenName)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(screenName);
    action->setEnabled(false);
    m_items[screenName].action = action;
    connect(action, &QAction::triggered, this, [this, screenName] { runMenuItem(screenName); });
    return action;
}

void FrmMenu::buildMenu()
{
    QMenuBar *bar = menuBar();
    QMenu *main = bar->addMenu(QStringLiteral("Korvelika İşlemleri"));
    addItem(main, QStringLiteral("Alım İşlemleri"), QStringLiteral("FRMONYLST"));
    addItem(main, QStringLiteral("Sipariş (Veresiye) İşlemleri"), QStringLiteral("FRMSIPLST"));

    QMenu *movable = bar->addMenu(QStringLiteral("Taşınır Mal İşlemleri"));
    addItem(movable, QStringLiteral("Talepler"), QStringLiteral("FRMISTEKLST"));
    addItem(movable, QStringLiteral("Taşınır Hareketleri"), QStringLiteral("FRMTSNRLST"));

    QMenu *reports = bar->addMenu(QStringLiteral("Raporlar"));
    reports->menuAction()->setVisible(false);

    QMenu *definitions = bar->addMenu(QStringLiteral("Tanımlar"));
    addItem(definitions, QStringLiteral("Genel Tanımlar"), QStringLiteral("FRMGENTAN"));
    addItem(definitions, QStringLiteral("Malzeme Tanımları"), QStringLiteral("FRMMLZLST"));
    addItem(definitions, QStringLiteral("Firma Tanımları"), QStringLiteral("FRMCARLST"));
    addItem(definitions, QStringLiteral("Taşınır Hesap Kodları"), QStringLiteral("FRMHESKOD"));
    addItem(definitions, QStringLiteral("Birim Tanımları"), QStringLiteral("FRMBIRLST"));
    addItem(definitions, QStringLiteral("Kullanıcı Tanımları"), QStringLiteral("FRMUSERSTAN"));
    addItem(definitions, QStringLiteral("Bütçe Tanımları"), QStringLiteral("FRMBUTBUL"));
    addItem(definitions, QStringLiteral("Şifre Değiştir"), QStringLiteral("FRMPASDEG"));
    addItem(definitions, QStringLiteral("Veritabanı İşlemleri"), QStringLiteral("FRMSYSTEM"));
    addItem(definitions, QStringLiteral("İşlem İzleme"), QStringLiteral("FRMIZLEM"))
        ->setVisible(false);

    QAction *exit = bar->addAction(QStringLiteral("&Program Sonu"));
    exit->setObjectName(QStringLiteral("ProgramSonu"));
    connect(exit, &QAction::triggered, this, &FrmMenu::programSonu);

    // The connection settings are the shell's own screen.
    m_items[QStringLiteral("FRMSYSTEM")].action->setEnabled(true);

    // Hidden pop-up items: "SYSTEM" (Ctrl+S) and "Güncelleme" (Ctrl+G, no action).
    ui::bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        runMenuItem(QStringLiteral("FRMSYSTEM"));
    })->setObjectName(QStringLiteral("SYSTEM"));
    ui::bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_G), [] {
    })->setObjectName(QStringLiteral("Guncelleme"));
}

QAction *FrmMenu::menuAction(const QString &screenName) const
{
    const auto it = m_items.find(screenName);
    return it == m_items.end() ? nullptr : it->second.action;
}

void FrmMenu::setScreenOpener(const QString &screenName, ScreenOpener opener)
{
    const auto it = m_items.find(screenName);
    if (it == m_items.end())
        return;
    it->second.opener = std::move(opener);
    it->second.action->setEnabled(bool(it->second.opener));
}

// ---------------------------------------------------------------------------------------------
// Creation and connection

bool FrmMenu::acquireInstance()
{
    if (m_instance->tryAcquire())
        return true;
    ui::messages().warning(SingleInstance::alreadyRunningMessage());
    return false;
}

void FrmMenu::setConnectionPrefetch(std::unique_ptr<ConnectionPrefetch> prefetch)
{
    m_prefetch = std::move(prefetch);
}

bool FrmMenu::create()
{
    if (!acquireInstance())
        return false;
    if (m_splash) {
        m_splash->setVersionLine(
            splashVersionLine(LVER->text(), LGUNC->text(), !LGUNC->isHidden()));
        m_splash->repaint();
    }
    try {
        IBASEAC();
    } catch (const std::exception &error) {
        reportError(error);
    }
    return true;
}

void FrmMenu::IBASEAC()
{
    core::Ayar &ayar = core::ayar();
    {
        const auto store = openWorkstationSettings();
        const WorkstationSettings s =
            readWorkstationSettings(*store, defaultDatabaseFolder(), m_options.today());
        ayar.YIL = s.YIL;
        ayar.SRV = s.SRV;
        ayar.YOL = s.YOL;
        ayar.BFORM = s.BFORM;
        ayar.ASitil = s.ASitil;
        ayar.USR = s.USR;
        LUSR->setText(s.USR);
    }
    m_connectionFailed = false;
    const data::DatabaseLocation location{ayar.SRV, ayar.YOL, ayar.YIL};
    if (!ayar.SRV.isEmpty())
        ayar.YOL = ayar.SRV + u':' + ayar.YOL;

    if (ayar.BFORM == u"1")
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (ayar.BFORM == u"2")
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));

    // A style that does not exist is reported and the current style stays; the connection is
    // made all the same.
    if (!ui::applyStyle(ayar.ASitil))
        reportError(StyleNotFound(ayar.ASitil));
    fillStyleList();

    const QString password = databasePassword();
    m_connectionLines = data::connectionParameterLines(location, password);
    const db::ConnectionParams params = data::connectionParams(location, password);
    // The attempt started with the program is taken over when it is the same database, with
    // the institution settings it read.
    const std::unique_ptr<ConnectionPrefetch> prefetch = std::move(m_prefetch);
    bool takenOver = false;
    try {
        takenOver = prefetch && prefetch->takeOver(params);
        if (!takenOver)
            data::dm().open(params);
    } catch (const db::DbError &) {
        m_connectionFailed = true;
    }
    if (!m_connectionFailed) {
        if (takenOver && prefetch->institutionSettings()) {
            takeInstitutionSettings(*prefetch->institutionSettings(), ayar);
            showInstitution();
        } else {
            TANIMOKU();
        }
        LBLYIL->setText(ayar.YIL);
    }
}

void FrmMenu::fillStyleList()
{
    CBStil->clear();
    CBStil->addItems(ui::styleNames());
    CBStil->setCurrentIndex(CBStil->findText(ui::activeStyle()));
}

void FrmMenu::styleChosen(int index)
{
    if (index < 0)
        return;
    ui::applyStyle(CBStil->itemText(index));
}

void FrmMenu::TANIMOKU()
{
    shell::TANIMOKU(data::dm().IBTransaction1(), core::ayar());
    showInstitution();
}

void FrmMenu::showInstitution()
{
    const core::Ayar &ayar = core::ayar();
    KURUM->setText(ayar.KURUM);
    QPixmap logo;
    if (!ayar.LOGO.isEmpty())
        logo.loadFromData(ayar.LOGO);
    Image2->setPixmap(logo);
}

// ---------------------------------------------------------------------------------------------
// Activation

void FrmMenu::activateMenu()
{
    if (m_activating || m_ended)
        return;
    m_activating = true;
    const auto done = qScopeGuard([this] { m_activating = false; });
    core::Ayar &ayar = core::ayar();
    m_versionAccepted = false;

    // 1-2. Close permission; a connection that failed at start is set up again first.
    core::kapat() = false;
    while (m_connectionFailed) {
        FrmSystem &system = frmSystem();
        system.Tag = 1;
        ui::modal().run(system);
        if (system.Tag == 0) {
            endProgram();
            return;
        }
        try {
            IBASEAC();
        } catch (const std::exception &error) {
            reportError(error);
            endProgram();
            return;
        }
    }

    // 3-8. Until the login and the version check are through, an error ends the program: it
    // must not run without them.
    try {
        STSAAT->refresh();
        ayar.OZEL = QStringLiteral("0");
        TANIMOKU();
        ayar.HNO = 0;
        if (ayar.UDUR == u"1") {
            if (!login())
                return;
            userRights().RIGHTSAKTAR(data::dm().IBTransaction1(), ayar.HNO);
        }
        m_versionAccepted = VERKONT(data::dm().IBTransaction1(), Updater::fromInstallation());
    } catch (const std::exception &error) {
        reportError(error);
        endProgram();
        return;
    }
    if (!m_versionAccepted) {
        endProgram();
        return;
    }

    // 9. The date line and the user's unit.
    core::kapat() = false;
    showDateLine();
    try {
        if (ayar.OZEL != u"0") {
            db::Query query(data::dm().IBTransaction1(), QStringLiteral("SELECT BIRIM FROM BIRIM\n"
                                                                        "WHERE BKOD=:BB"));
            query.bind(QStringLiteral("BB"), ayar.OZEL);
            query.open();
            LBRM->setText(query.eof() ? QString() : query.field(0).toString());
        }
    } catch (const std::exception &error) {
        reportError(error);
        return;
    }
    Q_EMIT activationCompleted();
}

bool FrmMenu::login()
{
    core::Ayar &ayar = core::ayar();
    if (const auto user = commandLineLogin(data::dm().IBTransaction1(), m_options.arguments)) {
        ayar.HNO = user->HNO;
        ayar.OZEL = user->OZEL;
        ayar.USR = user->USR;
        LUSR->setText(user->USR);
        LUSRACK->setText(user->ACIK);
        return true;
    }
    FrmPsswd &dialog = frmPsswd();
    dialog.userName = LUSR->text();
    ui::modal().run(dialog);
    // "Çıkış", or the fourth press after three failures; nobody works without a login.
    if (dialog.loginResult != FrmPsswd::LoggedIn) {
        endProgram();
        return false;
    }
    ayar.HNO = dialog.user.HNO;
    ayar.USR = dialog.Edit1->text();
    LUSR->setText(dialog.Edit1->text());
    LUSRACK->setText(dialog.user.ACIK);
    return true;
}

void FrmMenu::showDateLine()
{
    const QDate today = m_options.today();
    const core::TarihParcalari parts = core::TARIHBUL(today);
    LBLTARIH->setText(core::dateLine(today));
    LBLGUN->setText(parts.weekdayName);
    core::ayar().GUN = QString::number(parts.day);
    core::ayar().AY = QString::number(parts.month);
}

// ---------------------------------------------------------------------------------------------
// Menu

void FrmMenu::runScreen(const std::function<void()> &show)
{
    show();
    activateMenu();
}

void FrmMenu::runMenuItem(const QString &screenName)
{
    core::Ayar &ayar = core::ayar();
    if (screenName == u"FRMSYSTEM") {
        openSystemFromMenu();
        return;
    }
    const auto it = m_items.find(screenName);
    if (it == m_items.end() || !it->second.opener || m_ended)
        return;
    const ScreenOpener opener = it->second.opener;

    if ((screenName == u"FRMUSERSTAN" || screenName == u"FRMPASDEG") && ayar.UDUR != u"1")
        return;
    MenuCall call;
    if (screenName == u"FRMBUTBUL")
        call.Tag = 0;
    if (screenName == u"FRMPASDEG")
        call.text = LUSR->text().left(10);
    runScreen([&] { opener(call); });
    if (m_ended)
        return;
    if (screenName == u"FRMGENTAN")
        afterGeneralDefinitions(call.text);
}

void FrmMenu::afterGeneralDefinitions(const QString &year)
{
    core::Ayar &ayar = core::ayar();
    try {
        db::Transaction &main = data::dm().IBTransaction1();
        if (main.isActive())
            main.commit();
    } catch (const db::DbError &error) {
        reportError(error);
    }
    // The open database stays the one of the year opened at start, and so does AYAR.YIL, which
    // the year rules, filters and SQL use; the new year is shown and stored for the next start.
    const QString chosen = year.left(4);
    const QString shown = m_nextYear.isEmpty() ? ayar.YIL : m_nextYear;
    if (!year.isEmpty() && chosen != shown && isFourDigits(chosen)) {
        m_nextYear = chosen == ayar.YIL ? QString() : chosen;
        LBLYIL->setText(chosen);
        activateMenu();
        if (m_ended)
            return;
    }
    try {
        TANIMOKU();
    } catch (const std::exception &error) {
        reportError(error);
    }
}

void FrmMenu::openSystemFromMenu()
{
    FrmSystem &system = frmSystem();
    system.Tag = 2;
    ui::modal().run(system);
    // A saved dialog has closed the connection: it is opened again with the new settings
    // before the main window's activation reads from it (a connection that fails now sends the
    // activation back to this dialog).
    if (system.Tag == 1) {
        m_nextYear.clear(); // the clerk chose the year explicitly
        try {
            IBASEAC();
            if (!m_connectionFailed)
                TANIMOKU();
        } catch (const std::exception &error) {
            reportError(error);
        }
    }
    activateMenu();
}

void FrmMenu::openVersionWindow()
{
    FrmVerBilgi &window = frmVerBilgi();
    window.LBLVER->setText(LVER->text());
    runScreen([&] { ui::modal().run(window); });
}

void FrmMenu::openAboutWindow()
{
    runScreen([&] { ui::modal().run(frmAbout()); });
}

FrmSystem &FrmMenu::frmSystem()
{
    if (!m_frmSystem) {
        m_frmSystem = new FrmSystem(this);
        connect(m_frmSystem, &FrmSystem::yearSaved, LBLYIL, &QLabel::setText);
    }
    return *m_frmSystem;
}

FrmPsswd &FrmMenu::frmPsswd()
{
    if (!m_frmPsswd) {
        m_frmPsswd = new FrmPsswd(this);
        m_frmPsswd->centreOn(this);
    }
    return *m_frmPsswd;
}

FrmVerBilgi &FrmMenu::frmVerBilgi()
{
    if (!m_frmVerBilgi) {
        m_frmVerBilgi = new FrmVerBilgi(this);
        connect(m_frmVerBilgi, &FrmVerBilgi::updaterStarted, this, &FrmMenu::endProgram);
    }
    return *m_frmVerBilgi;
}

FrmAbout &FrmMenu::frmAbout()
{
    if (!m_frmAbout)
        m_frmAbout = new FrmAbout(this);
    return *m_frmAbout;
}

// ---------------------------------------------------------------------------------------------
// The end

void FrmMenu::programSonu()
{
    endProgram();
}

void FrmMenu::endProgram()
{
    core::kapat() = true;
    close();
}

void FrmMenu::closeEvent(QCloseEvent *event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    if (!core::kapat()) {
        event->ignore();
        return;
    }
    core::Ayar &ayar = core::ayar();
    if (isMaximized())
        ayar.BFORM = QStringLiteral("1");
    else if (!isMinimized())
        ayar.BFORM = QStringLiteral("2");
    try {
        data::dm().close();
    } catch (const std::exception &error) {
        reportError(error);
    }
    const auto store = openWorkstationSettings();
    writeWorkstationSettingsAtExit(*store, m_nextYear.isEmpty() ? ayar.YIL : m_nextYear, ayar.BFORM,
                                   LUSR->text(), CBStil->currentText());
    m_ended = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
