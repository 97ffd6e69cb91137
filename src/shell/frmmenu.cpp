/*
 * Builds the main window's header and status area and fills it from the institution settings and
 * the date; the shell's own dialogs are made on first use as children of the window. Closing is
 * gated by the core::kapat() flag that endProgram sets: only then does closeEvent record the
 * window state, close the data module, write the workstation settings and quit.
 */
#include "shell/frmmenu.h"

#include "core/state.h"
#include "core/tarihbul.h"
#include "data/dm.h"
#include "shell/clickablelabel.h"
#include "shell/connectionprefetch.h"
#include "shell/frmabout.h"
#include "shell/frmpsswd.h"
#include "shell/frmsystem.h"
#include "shell/frmverbilgi.h"
#include "shell/programversion.h"
#include "shell/workstationsettings.h"
#include "ui/errorreport.h"
#include "ui/screenclock.h"
#include "ui/style.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace shell {

namespace {

// An empty name leaves the object name unset; the info grid's plain captions are made that way.
QLabel *label(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

// m_options is declared first, so the initialisers after it read the moved-in options, not the
// moved-from parameter; a lock passed in takes the place of the window's own.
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

    // "0000" stays until a year is written here; the FrmSystem made in frmSystem() writes each
    // year it saves into this label.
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

    // Grid rows in order: year, user name with description, date with weekday and clock, version,
    // style. Each row++ sits on the last widget of its row.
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
    // Empty column 3 takes the spare width, which packs the other columns to the left.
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
    // Equal stretches above and below keep the TASINIR label vertically centred.
    layout->addStretch(1);
    layout->addWidget(tasinir);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // activated is emitted only for the clerk's choice, not for setCurrentIndex, so refilling the
    // list in fillStyleList applies no style.
    connect(CBStil, &QComboBox::activated, this, &FrmMenu::styleChosen);
    connect(LVER, &ClickableLabel::clicked, this, &FrmMenu::openVersionWindow);
    connect(Image1, &ClickableLabel::clicked, this, &FrmMenu::openAboutWindow);
}

void FrmMenu::fillStyleList()
{
    // Clearing first lets each IBASEAC run refill the list without repeating names.
    CBStil->clear();
    CBStil->addItems(ui::styleNames());
    // An active style missing from the list gives findText -1, which leaves no item selected.
    CBStil->setCurrentIndex(CBStil->findText(ui::activeStyle()));
}

void FrmMenu::styleChosen(int index)
{
    if (index < 0)
        return;
    ui::applyStyle(CBStil->itemText(index));
}

void FrmMenu::showInstitution()
{
    const core::Ayar &ayar = core::ayar();
    KURUM->setText(ayar.KURUM);
    // An empty LOGO leaves the pixmap null, so setPixmap clears any logo shown before; bytes that
    // do not load as an image leave it null too.
    QPixmap logo;
    if (!ayar.LOGO.isEmpty())
        logo.loadFromData(ayar.LOGO);
    Image2->setPixmap(logo);
}

void FrmMenu::showDateLine()
{
    const QDate today = m_options.today();
    const core::TarihParcalari parts = core::TARIHBUL(today);
    LBLTARIH->setText(core::dateLine(today));
    LBLGUN->setText(parts.weekdayName);
    // Stored as plain numbers with no leading zero: 5 March gives GUN "5" and AY "3".
    core::ayar().GUN = QString::number(parts.day);
    core::ayar().AY = QString::number(parts.month);
}

// ---------------------------------------------------------------------------------------------
// Screens of the shell

FrmSystem &FrmMenu::frmSystem()
{
    // yearSaved writes each saved year straight into LBLYIL, so the header follows a change
    // without a reread.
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
        // Centred only once, at creation; a later move of the main window does not re-centre it.
        m_frmPsswd->centreOn(this);
    }
    return *m_frmPsswd;
}

FrmVerBilgi &FrmMenu::frmVerBilgi()
{
    if (!m_frmVerBilgi) {
        m_frmVerBilgi = new FrmVerBilgi(this);
        // When the version window starts the updater, the program ends through endProgram, which
        // permits the close.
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
    // The flag must be set before close(), because closeEvent ignores every close while it is
    // false.
    core::kapat() = true;
    close();
}

void FrmMenu::closeEvent(QCloseEvent *event)
{
    // A second close after the settings were stored is accepted at once, so the settings are
    // written only once.
    if (m_ended) {
        event->accept();
        return;
    }
    // Any close without the flag, such as the title-bar button, is ignored and the window stays
    // open.
    if (!core::kapat()) {
        event->ignore();
        return;
    }
    core::Ayar &ayar = core::ayar();
    // BFORM is 1 for maximised and 2 for normal; a minimised window leaves the earlier value.
    if (isMaximized())
        ayar.BFORM = QStringLiteral("1");
    else if (!isMinimized())
        ayar.BFORM = QStringLiteral("2");
    // A failure while closing the data module is reported and the exit goes on, so the settings
    // are still written.
    try {
        data::dm().close();
    } catch (const std::exception &error) {
        ui::reportError(error);
    }
    const auto store = openWorkstationSettings();
    // The year stored for the next start is m_nextYear when it is set, else the current working
    // year.
    writeWorkstationSettingsAtExit(*store, m_nextYear.isEmpty() ? ayar.YIL : m_nextYear, ayar.BFORM,
                                   LUSR->text(), CBStil->currentText());
    m_ended = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
