/*
 * Lets the clerk pick an account code from two lists. The left grid lists codes matched by code or
 * by name, whichever search box last had focus. The right grid lists the codes of the selected
 * main-account group at the selected level. Double-clicking a right-hand code copies it into the
 * code box and re-reads the left list. A choice comes only from the left list and must pass
 * accounts::checkChoice before it is handed back in HKOD.
 */
#include "definitions/frmhesbul.h"

#include "definitions/frmkodekle.h"
#include "ui/commandbutton.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"

#include "db/dberror.h"
#include "ui/formradio.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/querymodel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace definitions {

namespace {

const QColor kMainAccount(0x80, 0x00, 0x00); // maroon: the three-digit main accounts
const QColor kHasCodesBelow(Qt::red);        // codes that cannot be chosen as they stand

} // namespace

FrmHesBul::FrmHesBul(db::Transaction &transaction, FrmKodEkle &addDialog, QWidget *parent)
    : ui::Picker(parent), m_transaction(transaction), m_addDialog(addDialog),
      m_code(new QLineEdit(this)), m_name(new QLineEdit(this)), m_codes(new ui::Grid(this)),
      m_codeModel(new ui::QueryModel(this)),
      m_group(new ui::RadioGroup(QStringLiteral("Grubu"), this)), m_level(new QComboBox(this)),
      m_levelCodes(new ui::Grid(this)), m_levelModel(new ui::QueryModel(this))
{
    setObjectName(QStringLiteral("FRMHESBUL"));
    setWindowTitle(QStringLiteral("TAŞINIR KOD LİSTESİ"));
    useOwnCloseFlag();
    m_code->setObjectName(QStringLiteral("MaskEdit1"));
    m_name->setObjectName(QStringLiteral("MaskEdit2"));
    // The code box accepts no more characters than a full account code has.
    m_code->setMaxLength(accounts::kFullLength);
    m_codes->setObjectName(QStringLiteral("DBGrid1"));
    m_group->setObjectName(QStringLiteral("RadioGroup1"));
    m_level->setObjectName(QStringLiteral("ComboBox1"));
    m_levelCodes->setObjectName(QStringLiteral("DBGrid2"));

    m_codeModel->setTransaction(transaction);
    m_codeModel->setColumns(
        {ui::GridColumn(QStringLiteral("HKOD"), QStringLiteral("H.Kodu"), 140),
         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Hesap Adı"), 300)});
    // The styler runs for every painted cell. Three-character codes are coloured without a query,
    // but every longer code costs an accounts::hasCodesBelow lookup.
    m_codeModel->setCellStyler([this](const ui::GridRow &row, const QString &) {
        ui::CellStyle style;
        const QString code = row.text(QStringLiteral("HKOD"));
        if (code.size() == 3)
            style.foreground = kMainAccount;
        else if (accounts::hasCodesBelow(m_transaction, code))
            style.foreground = kHasCodesBelow;
        return style;
    });
    m_codes->setGridModel(m_codeModel);
    m_levelModel->setTransaction(transaction);
    m_levelModel->setColumns(
        {ui::GridColumn(QStringLiteral("HKOD"), QStringLiteral("Taşınır Kodu"), 120),
         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Taşınır Adı"), 220)});
    m_levelCodes->setGridModel(m_levelModel);
    // The four captions pair by index with pickerMainAccounts(), which refreshLevels indexes with
    // the group number, so that list needs at least four entries.
    m_group->setItems({QStringLiteral("Tüketim"), QStringLiteral("Tesis,Makina,Cihaz"),
                       QStringLiteral("Taşıtlar"), QStringLiteral("Demirbaşlar")},
                      accounts::pickerMainAccounts());
    // The combo index goes straight to levelQuery: 0 is "Tümü" and indexes 1 to 4 are levels 1 to
    // 4.
    m_level->addItems({QStringLiteral("Tümü"), QStringLiteral("1"), QStringLiteral("2"),
                       QStringLiteral("3"), QStringLiteral("4")});

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *search = new QHBoxLayout;
    // Both boxes get the same wiring. Typing re-reads the list, gaining focus can switch the
    // search mode through eventFilter, and Enter takes the choice.
    for (auto [box, caption] : {std::pair{m_code, QStringLiteral(" Hesap Kodu")},
                                std::pair{m_name, QStringLiteral(" Hesap Adı")}}) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        search->addWidget(label);
        search->addWidget(box, 1);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { refreshCodes(); });
        chooseOnEnter(box);
    }
    left->addLayout(search);
    left->addWidget(new QLabel(QStringLiteral("Seçmek İçin İlgili Hesap Üzerinde Çift Tıklayınız "
                                              "veya ENTER tuşunu kullanınız:"),
                               this));
    left->addWidget(m_codes, 1);
    auto *buttons = new QHBoxLayout;
    left->addLayout(buttons);
    ui::commandButton(this, buttons, QStringLiteral("F2-Kod Ekle"), Qt::Key_F2,
                      [this] { addCode(); });
    ui::commandButton(this, buttons, QStringLiteral("ESC-Çıkış"), {}, [this] { leave(); });
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(m_group);
    auto *levelRow = new QHBoxLayout;
    auto *levelLabel = new QLabel(QStringLiteral("Düzey"), this);
    levelLabel->setBuddy(m_level);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_level, 1);
    right->addLayout(levelRow);
    right->addWidget(m_levelCodes, 1);
    layout->addLayout(right, 2);

    chooseFrom(m_codes);
    connect(m_group, &ui::RadioGroup::changed, this, [this] { refreshLevels(); });
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] { refreshLevels(); });
    // A code of the right-hand list goes into the code box and narrows the left one.
    connect(m_levelCodes, &ui::Grid::rowDoubleClicked, this, [this](int row) {
        // The mode is set before the text. setText may already trigger a refresh through
        // textChanged, and the explicit call re-reads the list even when the text did not change.
        m_by = accounts::SearchBy::Code;
        m_code->setText(m_levelModel->value(row, QStringLiteral("HKOD")).toString());
        refreshCodes();
    });
    resize(900, 560);
}

void FrmHesBul::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // An opening: the caller's code goes into the code box, which is the active one.
        const QSignalBlocker blocker(m_code);
        m_code->setText(searchCode);
        m_by = accounts::SearchBy::Code;
    }
    ui::Picker::showEvent(event);
}

void FrmHesBul::onActivate()
{
    // The list is read first, then the group is reset to the first one with signals blocked. That
    // way refreshLevels runs once, explicitly, instead of also through changed.
    refreshCodes();
    {
        const QSignalBlocker blockGroup(m_group);
        m_group->setIndex(0);
    }
    refreshLevels();
    m_code->setFocus();
}

bool FrmHesBul::eventFilter(QObject *watched, QEvent *event)
{
    // A focused box becomes the search source, but the list is re-read only when the mode actually
    // changes, so focus returning to the same box costs nothing.
    if (event->type() == QEvent::FocusIn && (watched == m_code || watched == m_name)) {
        const auto by = watched == m_code ? accounts::SearchBy::Code : accounts::SearchBy::Name;
        if (by != m_by) {
            m_by = by;
            refreshCodes();
        }
    }
    return ui::Picker::eventFilter(watched, event);
}

void FrmHesBul::refreshCodes()
{
    ui::openList(*m_codeModel,
                 accounts::pickerQuery(m_by, m_by == accounts::SearchBy::Code ? m_code->text()
                                                                              : m_name->text()));
}

void FrmHesBul::refreshLevels()
{
    // index() can be negative when no group is checked. Clamping picks the first group, and a
    // negative level index likewise becomes 0 ("Tümü").
    const int group = std::max(m_group->index(), 0);
    ui::openList(*m_levelModel, accounts::levelQuery(accounts::pickerMainAccounts().at(group),
                                                     std::max(m_level->currentIndex(), 0)));
}

bool FrmHesBul::takeChoice()
{
    // With no current row there is nothing to take, and HKOD is left as it was.
    if (m_codeModel->currentRow() < 0)
        return false;
    const QString code = m_codeModel->value(QStringLiteral("HKOD")).toString();
    try {
        // A refusal or a database error returns false before HKOD is touched.
        if (const auto refusal = accounts::checkChoice(m_transaction, code)) {
            ui::messages().warning(*refusal);
            return false;
        }
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
        return false;
    }
    HKOD = code;
    return true;
}

void FrmHesBul::addCode()
{
    const bool hasRow = m_codeModel->currentRow() >= 0;
    // The add dialog starts from the current code and its name, or from blanks when the list has
    // no current row. It uses the picker's own commit mode.
    m_addDialog.STKOD = hasRow ? m_codeModel->value(QStringLiteral("HKOD")).toString() : QString();
    m_addDialog.STAD = hasRow ? m_codeModel->value(QStringLiteral("ACIK")).toString() : QString();
    m_addDialog.commit = commitMode();
    ui::modal().run(m_addDialog, this);
    // The list is re-read before reselecting, so a newly added code is present. Tag 1 is taken to
    // mean the dialog saved its HKOD.
    refreshCodes();
    if (m_addDialog.Tag == 1)
        m_codeModel->reselect(QStringLiteral("HKOD"), m_addDialog.HKOD);
}

} // namespace definitions
