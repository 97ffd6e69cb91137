/*
 * Shows the account plan as a filterable list whose grid splits each code into its main account
 * and five level columns, all computed from HKOD. The two search boxes feed listQuery through
 * m_by: moving into a box makes it the one searched by, and each text change reruns refresh().
 * Adding and changing go through the shared card FrmHesBil, steered by its HKOD and Tag fields
 * before and after a modal run, with Tag read back to choose which code to reselect. Deleting asks
 * first and lets accounts::remove refuse.
 */
#include "definitions/frmheskod.h"

#include "definitions/frmhesbil.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/listscreen.h"

#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/querymodel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace definitions {

namespace {

// Separates a focus arrival the clerk caused (Tab, Shift+Tab or a click) from any other reason,
// such as the window becoming active again or a pop-up menu closing; eventFilter empties a box
// only in the first case.
bool movedInByTheClerk(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason;
}

} // namespace

FrmHesKod::FrmHesKod(db::Transaction &transaction, FrmHesBil &card, QWidget *parent)
    : ui::ListScreen(transaction, QStringLiteral("FRMHESKOD"),
                     QStringLiteral("TAŞINIR KOD TANIMLARI"), QString(), parent),
      m_card(card), m_code(new QLineEdit(this)), m_name(new QLineEdit(this)),
      m_popup(new QMenu(this))
{
    m_code->setObjectName(QStringLiteral("MaskEdit1"));
    m_name->setObjectName(QStringLiteral("MaskEdit2"));
    // Caps the code box at accounts::kFullLength, the same length changeCode trims the chosen code
    // to.
    m_code->setMaxLength(accounts::kFullLength);
    // Both boxes get the same setup: a buddied label, this screen as their event filter so focus
    // arrivals reach eventFilter, and a refresh on every text change.
    for (auto [box, caption] : {std::pair{m_code, QStringLiteral(" Hesap Kodu")},
                                std::pair{m_name, QStringLiteral(" Hesap Adı")}}) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        filterLayout()->addWidget(label);
        filterLayout()->addWidget(box, 1);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { refresh(); });
    }
    filterLayout()->addWidget(new QLabel(QStringLiteral("Değiştirmek İçin Çift Tıklayınız"), this));

    QList<ui::GridColumn> columns{
        ui::GridColumn(QStringLiteral("AKOD"), QStringLiteral("H.Kodu"), 60)};
    const QStringList romans = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                QStringLiteral("IV"), QStringLiteral("V")};
    for (int level = 0; level < 5; ++level) {
        const QString field = QStringLiteral("K%1").arg(level + 1);
        columns.append(ui::GridColumn(field, romans.at(level), 36));
        model().addCalculatedField(field, [level](const ui::GridRow &row) {
            return QVariant(accounts::levels(row.text(QStringLiteral("HKOD"))).at(level));
        });
    }
    model().addCalculatedField(QStringLiteral("AKOD"), [](const ui::GridRow &row) {
        return QVariant(accounts::mainAccount(row.text(QStringLiteral("HKOD"))));
    });
    columns.append(
        ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("TAŞINIR KOD AÇIKLAMASI"), 380));
    columns.append(ui::GridColumn(QStringLiteral("KDV"), QStringLiteral("Kdv Or.(%)"), 70));
    setColumns(columns);

    // bindKey below makes F2 and F4 work on the screen itself; the shortcuts set here belong to
    // the menu's own actions.
    QAction *add = m_popup->addAction(QStringLiteral("Kod Ekle"), this, [this] { addCode(); });
    add->setShortcut(Qt::Key_F2);
    QAction *change =
        m_popup->addAction(QStringLiteral("Değiştir"), this, [this] { changeCode(); });
    change->setShortcut(Qt::Key_F4);
    // Deleting has no key; it is reached only through the pop-up menu.
    m_popup->addAction(QStringLiteral("Kayıt Sil"), this, [this] { deleteCode(); });
    grid()->setPopupMenu(m_popup);
    ui::bindKey(this, Qt::Key_F2, [this] { addCode(); });
    ui::bindKey(this, Qt::Key_F4, [this] { changeCode(); });
    connect(grid(), &ui::Grid::rowDoubleClicked, this, [this] { changeCode(); });
    addCommand(QStringLiteral("ESC-ÇIKIŞ"), Qt::Key_Escape, [this] { closeWith(Accepted); });
}

ui::ListQuery FrmHesKod::listQuery() const
{
    // Only the active box's text is used: with m_by on Name and the boxes holding "25" and "masa",
    // the query gets "masa".
    return accounts::codeListQuery(m_by, m_by == accounts::SearchBy::Code ? m_code->text()
                                                                          : m_name->text());
}

void FrmHesKod::onActivate()
{
    // Each activation rereads the list, so codes added or changed while the screen was away show
    // up.
    refresh();
}

bool FrmHesKod::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_code || watched == m_name)) {
        // The box with the cursor is the one searched by. The clerk moving into it (Tab or a
        // click) empties it; the cursor coming back with the window (after a card, another
        // program or a pop-up menu) leaves the search as it was.
        const auto by = watched == m_code ? accounts::SearchBy::Code : accounts::SearchBy::Name;
        // Records whether focus moved to the other box, which changes the query even when no text
        // changes.
        const bool changed = by != m_by;
        m_by = by;
        auto *box = static_cast<QLineEdit *>(watched);
        // clear() refreshes only if the box held text; a switch into an already empty box emits no
        // textChanged, so the else branch refreshes for it. Focus coming back to the same box
        // leaves the list untouched.
        if (movedInByTheClerk(static_cast<QFocusEvent *>(event)->reason()) &&
            !box->text().isEmpty())
            box->clear(); // runs the list through textChanged
        else if (changed)
            refresh();
    }
    return ui::ListScreen::eventFilter(watched, event);
}

void FrmHesKod::addCode()
{
    // The card gets the selected row's code and Tag 1; if Tag is still 1 afterwards, the list is
    // reread and the code the card handed back is selected, otherwise the list is just reread.
    m_card.HKOD = current(QStringLiteral("HKOD")).toString();
    m_card.Tag = 1;
    ui::modal().run(m_card, this);
    if (m_card.Tag == 1)
        refreshAndSelect(QStringLiteral("HKOD"), m_card.HKOD);
    else
        refresh();
}

void FrmHesKod::changeCode()
{
    // With no selected row there is nothing to change.
    if (model().currentRow() < 0)
        return;
    const QString code = current(QStringLiteral("HKOD")).toString().left(accounts::kFullLength);
    m_card.HKOD = code;
    // Tag 2 on the way in; Tag 1 on return means the card handed back a code in HKOD, which is
    // then selected, otherwise the code that was opened stays selected.
    m_card.Tag = 2;
    ui::modal().run(m_card, this);
    refreshAndSelect(QStringLiteral("HKOD"), m_card.Tag == 1 ? m_card.HKOD : code);
}

void FrmHesKod::deleteCode()
{
    if (model().currentRow() < 0)
        return;
    const QString code = current(QStringLiteral("HKOD")).toString();
    if (!ui::messages().yesNo(QStringLiteral("DİKKAT! Bu Kayıt Silinecektir. Onaylıyormusunuz.?")))
        return;
    // A set Outcome is the refusal; it is shown and the list is left as it was.
    if (const ui::Outcome refusal = accounts::remove(transaction(), code)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    refresh();
}

} // namespace definitions
