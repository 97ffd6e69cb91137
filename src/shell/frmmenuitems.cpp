/*
 * Builds the menu bar and runs its items. Each item is keyed by its screen name in m_items, which
 * holds the item's action and the opener set later through setScreenOpener. Every trigger goes
 * through runMenuItem, which looks the name up again, applies the login and ended checks, runs the
 * opener inside runScreen and then repeats the main window's activation. After "Genel Tanımlar"
 * closes, afterGeneralDefinitions commits the main transaction, keeps a newly chosen year only for
 * display and the next start, and re-reads the institution settings. buildMenu must run before
 * setScreenOpener, which ignores names it cannot find.
 */
#include "shell/frmmenu.h"

#include "core/state.h"
#include "data/dm.h"
#include "db/dberror.h"
#include "db/transaction.h"
#include "shell/clickablelabel.h"
#include "shell/frmabout.h"
#include "shell/frmverbilgi.h"
#include "ui/errorreport.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/modal.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// True only for exactly four ASCII digits: "2024" passes, while "202", "20245" and "20a4" fail.
bool isFourDigits(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The answer of an item whose screen is not in the program yet: the clerk learns why nothing
// opens instead of finding a dead item.
QString screenNotYetMessage(const QString &caption)
{
    // For the caption Raporlar the clerk sees "Raporlar" in quotes, followed by the fixed
    // sentence.
    return u'"' + caption + QStringLiteral("\" ekranı henüz programa eklenmedi.");
}

} // namespace

// The screen name is both the action's object name and the map key. The lambda captures the name
// by value, so a trigger always goes through runMenuItem's lookup and checks.
QAction *FrmMenu::addItem(QMenu *menu, const QString &caption, const QString &screenName)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(screenName);
    // operator[] creates the entry with an empty opener; calling again for the same name replaces
    // only the action.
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
    // The reports menu stays on the bar but is hidden and holds no items.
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
    // The item is registered so that an opener can still be attached to it, but it is not shown in
    // the menu.
    addItem(definitions, QStringLiteral("İşlem İzleme"), QStringLiteral("FRMIZLEM"))
        ->setVisible(false);

    // Added straight onto the bar, so it is a top-level command rather than a drop-down menu.
    QAction *exit = bar->addAction(QStringLiteral("&Program Sonu"));
    exit->setObjectName(QStringLiteral("ProgramSonu"));
    connect(exit, &QAction::triggered, this, &FrmMenu::programSonu);

    // Hidden pop-up items: "SYSTEM" (Ctrl+S) and "Güncelleme" (Ctrl+G, no action).
    ui::bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        // Ctrl+S uses the same path as the menu item, and runMenuItem sends it to
        // openSystemFromMenu before any other check.
        runMenuItem(QStringLiteral("FRMSYSTEM"));
    })->setObjectName(QStringLiteral("SYSTEM"));
    // The Ctrl+G binding does nothing; it exists only to carry its object name.
    ui::bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_G), [] {
    })->setObjectName(QStringLiteral("Guncelleme"));
}

// Returns nullptr for a screen name that addItem never registered.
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
}

// Whatever the screen did, the activation sequence runs again afterwards. activateMenu itself
// returns early while it is already running or after the program has ended.
void FrmMenu::runScreen(const std::function<void()> &show)
{
    show();
    activateMenu();
}

void FrmMenu::runMenuItem(const QString &screenName)
{
    core::Ayar &ayar = core::ayar();
    // The system dialog is handled first, so it opens even after m_ended has been set and needs no
    // opener.
    if (screenName == u"FRMSYSTEM") {
        openSystemFromMenu();
        return;
    }
    const auto it = m_items.find(screenName);
    if (it == m_items.end() || m_ended)
        return;
    // The users' items work only where the institution requires a login.
    if ((screenName == u"FRMUSERSTAN" || screenName == u"FRMPASDEG") && ayar.UDUR != u"1")
        return;
    // An item without an opener gets an explanation instead of doing nothing.
    if (!it->second.opener) {
        ui::messages().information(screenNotYetMessage(it->second.action->text()));
        return;
    }
    const ScreenOpener opener = it->second.opener;

    MenuCall call;
    if (screenName == u"FRMBUTBUL")
        call.Tag = 0;
    // Ten characters, the same limit as the login dialog's name field.
    if (screenName == u"FRMPASDEG")
        call.text = LUSR->text().left(10);
    // call is captured by reference, so the text the screen writes into it is still readable after
    // the screen closes.
    runScreen([&] { opener(call); });
    // The activation run inside runScreen may have ended the program; in that case nothing more
    // happens.
    if (m_ended)
        return;
    if (screenName == u"FRMGENTAN")
        afterGeneralDefinitions(call.text);
}

// A failed commit is reported, and the year handling and the re-read still go ahead.
void FrmMenu::afterGeneralDefinitions(const QString &year)
{
    core::Ayar &ayar = core::ayar();
    try {
        db::Transaction &main = data::dm().IBTransaction1();
        if (main.isActive())
            main.commit();
    } catch (const db::DbError &error) {
        ui::reportError(error);
    }
    // The open database stays the one of the year opened at start, and so does AYAR.YIL, which
    // the year rules, filters and SQL use; the new year is shown and stored for the next start.
    const QString chosen = year.left(4);
    // The year now shown on LBLYIL: m_nextYear when one is set, otherwise the opened year.
    const QString shown = m_nextYear.isEmpty() ? ayar.YIL : m_nextYear;
    // Example: YIL is "2023" and no next year is set; returning "2024" stores m_nextYear "2024"
    // and shows it. If "2023" is returned later, it differs from the shown "2024", so m_nextYear
    // is cleared and "2023" is shown again.
    if (!year.isEmpty() && chosen != shown && isFourDigits(chosen)) {
        m_nextYear = chosen == ayar.YIL ? QString() : chosen;
        LBLYIL->setText(chosen);
        // The activation is repeated for the new year, and it may end the program.
        activateMenu();
        if (m_ended)
            return;
    }
    try {
        TANIMOKU();
    } catch (const std::exception &error) {
        ui::reportError(error);
    }
}

void FrmMenu::openVersionWindow()
{
    FrmVerBilgi &window = frmVerBilgi();
    // The version window shows the same version text as the main window's LVER.
    window.LBLVER->setText(LVER->text());
    runScreen([&] { ui::modal().run(window); });
}

void FrmMenu::openAboutWindow()
{
    runScreen([&] { ui::modal().run(frmAbout()); });
}

} // namespace shell
