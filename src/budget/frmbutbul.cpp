/*
 * Builds and runs the expense budget list screen. Filter combos and a name field sit above a grid
 * of budget lines, with the current line's unit, cancellations and code-level names below it. Each
 * activation opens the accounting link if needed, builds a fresh BudgetList for the working year,
 * refills the combos and runs SORGULA. Every later filter change runs SORGULA again, which
 * rebuilds m_lines and hands them to the grid model. m_filling silences the change handlers while
 * the code itself sets the widgets. A pick stores KAYNO and sets Tag 1 before closing; cancelling
 * sets Tag 0.
 */
#include "budget/frmbutbul.h"

#include "budget/accountinglink.h"
#include "budget/budgetcopy.h"
#include "budget/frmekacik.h"
#include "budget/qrpbuthar.h"
#include "budget/spending.h"
#include "core/format.h"
#include "core/state.h"
#include "data/dm.h"
#include "report/printsession.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/rowsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace budget {

namespace {

// First item of every combo; index 0 means no filter on that code.
const QString kTumu = QStringLiteral("TÜMÜ");
// Money mask with thousands grouping and two decimals, used by the amount columns and the
// cancellation field.
const QString kMoney = QStringLiteral("#,0.00");

// Every field a model row can give. This is more than the grid shows: KAYNO, the full codes,
// BRMADI, DEV1 and IPTAL have no column.
const QStringList kLineFields = {
    QStringLiteral("KAYNO"),   QStringLiteral("KKOD"),   QStringLiteral("FKOD"),
    QStringLiteral("FTIP"),    QStringLiteral("EKOD"),   QStringLiteral("ODENEK"),
    QStringLiteral("ACIK"),    QStringLiteral("K1"),     QStringLiteral("K2"),
    QStringLiteral("K3"),      QStringLiteral("K4"),     QStringLiteral("F1"),
    QStringLiteral("F2"),      QStringLiteral("F3"),     QStringLiteral("F4"),
    QStringLiteral("E1"),      QStringLiteral("E2"),     QStringLiteral("E3"),
    QStringLiteral("E4"),      QStringLiteral("BRMADI"), QStringLiteral("AKTARMA"),
    QStringLiteral("DEV1"),    QStringLiteral("IPTAL"),  QStringLiteral("TOPLAM"),
    QStringLiteral("HARCAMA"), QStringLiteral("KALAN")};

// The four code groups, each on its own background.
QColor groupColour(const QString &field)
{
    // Two-character names starting with K, F or E are the level columns K1 to E4. FTIP has four
    // characters, so it is matched by name. Other fields get an invalid QColor.
    if (field.size() == 2 && field.at(0) == u'K')
        return QColor(0xFF, 0xF8, 0xDC); // institutional
    if (field.size() == 2 && field.at(0) == u'F')
        return QColor(0xE0, 0xF4, 0xFF); // functional
    if (field == u"FTIP")
        return QColor(0xE6, 0xF5, 0xE0); // financing
    if (field.size() == 2 && field.at(0) == u'E')
        return QColor(0xFD, 0xE8, 0xE8); // economic
    return {};
}

// Nineteen columns in this order: K1–K4, F1–F4, FTIP, E1–E4, ACIK, then five amounts. Level
// columns share the titles I–IV, so the groups are told apart by groupColour.
QList<ui::GridColumn> gridColumns()
{
    static const QStringList levelTitles = {QStringLiteral("I"), QStringLiteral("II"),
                                            QStringLiteral("III"), QStringLiteral("IV")};
    QList<ui::GridColumn> columns;
    for (const QString &group : {QStringLiteral("K"), QStringLiteral("F")}) {
        for (int level = 0; level < 4; ++level)
            columns << ui::GridColumn(group + QString::number(level + 1), levelTitles.at(level), 28)
                           .withAlignment(Qt::AlignCenter);
    }
    columns << ui::GridColumn(QStringLiteral("FTIP"), QStringLiteral("I"), 24)
                   .withAlignment(Qt::AlignCenter);
    for (int level = 0; level < 4; ++level)
        columns << ui::GridColumn(QStringLiteral("E") + QString::number(level + 1),
                                  levelTitles.at(level), 28)
                       .withAlignment(Qt::AlignCenter);
    columns << ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Açıklama"), 260);
    const std::pair<QString, QString> amounts[] = {
        {QStringLiteral("ODENEK"), QStringLiteral("Ödenek")},
        {QStringLiteral("AKTARMA"), QStringLiteral("Aktarma (+/-)")},
        {QStringLiteral("TOPLAM"), QStringLiteral("Toplam")},
        {QStringLiteral("HARCAMA"), QStringLiteral("Harcanan")},
        {QStringLiteral("KALAN"), QStringLiteral("Kalan")}};
    for (const auto &[field, title] : amounts)
        columns
            << ui::GridColumn(field, title, 95).withMask(kMoney).withType(ui::ColumnType::Number);
    return columns;
}

// Passing the parent makes the screen own the label.
QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

// The explanation screen shares the same link, so it works on the connection this list opens.
FrmButBul::FrmButBul(AccountingLink &link, QWidget *parent)
    : ui::Screen(parent), m_link(link), m_explanations(std::make_unique<FrmEkAcik>(link, this))
{
    setObjectName(QStringLiteral("FRMBUTBUL"));
    setWindowTitle(QStringLiteral("GİDER BÜTÇESİ LİSTESİ"));
    useOwnCloseFlag();
    buildControls();
}

FrmButBul::~FrmButBul() = default;

// Field names in grid order, built from gridColumns() on each call.
QStringList FrmButBul::columnFields()
{
    QStringList fields;
    for (const ui::GridColumn &column : gridColumns())
        fields << column.field;
    return fields;
}

// Widgets are parented to the screen. The grid gets the layout's stretch, so resizing grows the
// list rather than the filters or details.
void FrmButBul::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *filters = new QHBoxLayout;
    m_institutional = new QComboBox(this);
    m_institutional->setObjectName(QStringLiteral("ComboBox1"));
    m_functional = new QComboBox(this);
    m_functional->setObjectName(QStringLiteral("ComboBox2"));
    m_economic = new QComboBox(this);
    m_economic->setObjectName(QStringLiteral("ComboBox3"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setMaxLength(99); // the name is at most 100 characters, with the '%' after it
    for (QComboBox *combo : {m_institutional, m_functional, m_economic})
        combo->setMinimumContentsLength(16);
    filters->addWidget(caption(QStringLiteral(" Kurumsal Kod"), this));
    filters->addWidget(m_institutional);
    filters->addWidget(caption(QStringLiteral(" Fonksiyonel K."), this));
    filters->addWidget(m_functional);
    filters->addWidget(caption(QStringLiteral(" Ekonomik K."), this));
    filters->addWidget(m_economic);
    filters->addWidget(caption(QStringLiteral(" Açıklama"), this));
    filters->addWidget(m_name, 1);
    layout->addLayout(filters);

    // The styler looks only at the field, so every row of a column gets the same group colour.
    m_model = new ui::RowsModel(kLineFields, this);
    m_model->setColumns(gridColumns());
    m_model->setCellStyler([](const ui::GridRow &, const QString &field) {
        ui::CellStyle style;
        style.background = groupColour(field);
        return style;
    });
    m_grid = new ui::Grid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGridModel(m_model);
    m_grid->setToolTip(QStringLiteral("Seçmek İçin İlgili Hesap Üzerinde Çift Tıklayınız:"));
    layout->addWidget(m_grid, 1);

    auto *details = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    m_unit = new QLineEdit(this);
    m_unit->setObjectName(QStringLiteral("DBEdit1"));
    m_unit->setReadOnly(true);
    m_spendingBox = new QCheckBox(QStringLiteral("Harcama Durumu"), this);
    m_spendingBox->setObjectName(QStringLiteral("CheckBox1"));
    m_cancelled = new QLineEdit(this);
    m_cancelled->setObjectName(QStringLiteral("DBEdit2"));
    m_cancelled->setReadOnly(true);
    m_cancelled->setAlignment(Qt::AlignRight);
    auto *cancelledRow = new QHBoxLayout;
    cancelledRow->addWidget(caption(QStringLiteral("İptal"), this));
    cancelledRow->addWidget(m_cancelled);
    left->addWidget(m_unit);
    left->addWidget(m_spendingBox);
    left->addLayout(cancelledRow);
    left->addStretch();
    details->addLayout(left);

    m_tabs = new QTabWidget(this);
    m_functionalNames = new QPlainTextEdit(this);
    m_functionalNames->setObjectName(QStringLiteral("FMEMO"));
    m_functionalNames->setReadOnly(true);
    m_economicNames = new QPlainTextEdit(this);
    m_economicNames->setObjectName(QStringLiteral("EMEMO"));
    m_economicNames->setReadOnly(true);
    m_tabs->addTab(m_functionalNames, QStringLiteral("Fonksiyonel Ayrıntıları"));
    m_tabs->addTab(m_economicNames, QStringLiteral("Ekonomik Kod Ayrıntıları"));
    m_tabs->setMaximumHeight(130);
    details->addWidget(m_tabs, 1);

    auto *buttons = new QVBoxLayout;
    m_explanationsButton = new QPushButton(QStringLiteral("Kod Açıklamaları"), this);
    m_explanationsButton->setObjectName(QStringLiteral("BitBtn6"));
    m_printButton = new QPushButton(QStringLiteral("F7-Fiş Yazdır"), this);
    m_printButton->setObjectName(QStringLiteral("BitBtn4"));
    m_cancelButton = new QPushButton(QStringLiteral("F6-Vazgeç"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn1"));
    for (QPushButton *button : {m_explanationsButton, m_printButton, m_cancelButton}) {
        // No button is made a default that Enter would trigger; Enter is left to the grid, where
        // it picks the row.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    details->addLayout(buttons);
    layout->addLayout(details);

    // The pop-up menu: "YAZ" (F7, not shown) and "Gider Kodları Güncelle" (Ctrl+G).
    m_popup = new QMenu(this);
    QAction *yaz = m_popup->addAction(QStringLiteral("YAZ"));
    yaz->setObjectName(QStringLiteral("YAZ"));
    yaz->setVisible(false);
    connect(yaz, &QAction::triggered, this, &FrmButBul::print);
    m_copyAction = m_popup->addAction(QStringLiteral("Gider Kodları Güncelle"));
    m_copyAction->setObjectName(QStringLiteral("MuhasebeEitle1"));
    connect(m_copyAction, &QAction::triggered, this, &FrmButBul::copyBudgetLines);
    m_grid->setPopupMenu(m_popup);

    // F6 and F7 press the buttons, so a key and a click run the same slot. Ctrl+G has no button
    // and calls the copy directly.
    ui::bindKey(this, Qt::Key_F6, m_cancelButton);
    ui::bindKey(this, Qt::Key_F7, m_printButton);
    ui::bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_G), [this] { copyBudgetLines(); });

    connect(m_cancelButton, &QPushButton::clicked, this, &FrmButBul::cancel);
    connect(m_printButton, &QPushButton::clicked, this, &FrmButBul::print);
    connect(m_explanationsButton, &QPushButton::clicked, this, &FrmButBul::showExplanations);
    // Double-click and Enter both go through pick(), which does nothing when there is no current
    // row.
    connect(m_grid, &ui::Grid::rowDoubleClicked, this, [this] { pick(); });
    connect(m_grid, &ui::Grid::enterPressed, this, [this] { pick(); });
    // Moving the current row refreshes the unit, cancellation and level-name panes.
    connect(m_model, &ui::GridModel::currentRowChanged, this, [this] { showCurrentLine(); });

    // The institutional combo reruns the list directly. The functional and economic combos first
    // turn the chosen name into a filter code (functionalChosen, economicChosen).
    connect(m_institutional, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            SORGULA();
    });
    connect(m_functional, &QComboBox::currentIndexChanged, this,
            [this](int index) { functionalChosen(index); });
    connect(m_economic, &QComboBox::currentIndexChanged, this,
            [this](int index) { economicChosen(index); });
    connect(m_name, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            SORGULA();
    });
    // Ticking the box reruns the list, and SORGULA reads the spending on the first tick.
    connect(m_spendingBox, &QCheckBox::toggled, this, [this] {
        if (!m_filling)
            SORGULA();
    });
    resize(1100, 640);
}

void FrmButBul::onActivate()
{
    // The link is opened only when not yet connected. It stays open across later activations.
    if (!m_link.isConnected() && !m_link.open()) {
        m_explanationsButton->setVisible(false);
        ui::messages().warning(QStringLiteral("DİKKAT! Muhasebe veritabanı açılamadı."));
        // No line can be picked: the opener must not read an old number.
        Tag = 0;
        closeLater(Rejected);
        return;
    }
    // The explanations button shows only when the link is in use.
    m_explanationsButton->setVisible(m_link.inUse());
    // A fresh list for each activation uses the link's layout and the working year from the
    // settings. Dropping m_spending makes the next tick read the spending again.
    m_list = std::make_unique<BudgetList>(m_link.transaction(), m_link.layout(), core::ayar().YIL);
    m_spending.reset();

    // Clearing the name under m_filling keeps textChanged from running SORGULA before the combos
    // are refilled.
    m_filling = true;
    m_name->clear();
    m_filling = false;
    // The combos all stand at TÜMÜ, but the spending box keeps its last state. A box left ticked
    // therefore reads the spending in this SORGULA.
    COMBODOLDUR();
    SORGULA();
    // Unless OZEL is "0", the institutional combo is disabled at TÜMÜ, so no institutional filter
    // can be set.
    m_institutional->setEnabled(core::ayar().OZEL == u"0");
}

// Only the rows are dropped on closing. m_list and m_spending stay until the next activation
// replaces or resets them.
void FrmButBul::onClosed()
{
    m_lines.clear();
    m_model->clear();
}

void FrmButBul::COMBODOLDUR()
{
    m_filling = true;
    // Text is the name and data is the code; TÜMÜ at index 0 carries no data.
    const auto refill = [](QComboBox *combo, const QList<CodeName> &items) {
        combo->clear();
        combo->addItem(kTumu);
        for (const CodeName &item : items)
            combo->addItem(item.name, item.code);
        combo->setCurrentIndex(0);
    };
    QList<CodeName> institutional;
    // Institutional codes have no names, so each code is used as both text and data.
    for (const QString &code : m_list->institutionalCodes())
        institutional.append({code, code});
    refill(m_institutional, institutional);
    refill(m_functional, m_list->functionalCodes());
    refill(m_economic, m_list->economicCodes());
    m_filling = false;
}

void FrmButBul::functionalChosen(int index)
{
    // No list exists before the first activation, and refills must not rerun the query.
    if (m_filling || !m_list)
        return;
    // Choosing TÜMÜ leaves the old code stored. SORGULA ignores it because it checks the combo's
    // index.
    if (index > 0)
        m_functionalCode = m_list->functionalFilterCode(
            {m_functional->itemData(index).toString(), m_functional->itemText(index)});
    SORGULA();
}

void FrmButBul::economicChosen(int index)
{
    if (m_filling || !m_list)
        return;
    if (index > 0)
        m_economicCode = m_list->economicFilterCode(
            {m_economic->itemData(index).toString(), m_economic->itemText(index)});
    SORGULA();
}

void FrmButBul::SORGULA()
{
    if (!m_list)
        return;
    BudgetFilter filter;
    // A code filter is set only when its combo is past TÜMÜ. The name prefix is always passed as
    // typed.
    if (m_institutional->currentIndex() > 0)
        filter.KKOD = m_institutional->currentText();
    if (m_functional->currentIndex() > 0)
        filter.FKOD = m_functionalCode;
    if (m_economic->currentIndex() > 0)
        filter.EKOD = m_economicCode;
    filter.namePrefix = m_name->text();

    // The spending of every line is read at once and kept while the list is open.
    if (m_spendingBox->isChecked() && !m_spending)
        m_spending = makeSpendingSource(SpendingMethod::Grouped, m_link.transaction(),
                                        m_list->layout(), m_list->year());
    m_lines = m_list->lines(filter, m_spendingBox->isChecked() ? m_spending.get() : nullptr);
    // The model reads cells on demand: row r, field f comes from m_lines[r].field(f). m_lines must
    // therefore be replaced before setRows.
    m_model->setRows(int(m_lines.size()), [this](int row, const QString &field) {
        return m_lines.at(std::size_t(row)).field(field);
    });
}

const BudgetLine *FrmButBul::currentLine() const
{
    const int row = m_model->currentRow();
    // Returns null for no current row (-1) or a row beyond m_lines.
    if (row < 0 || std::size_t(row) >= m_lines.size())
        return nullptr;
    return &m_lines.at(std::size_t(row));
}

void FrmButBul::showCurrentLine()
{
    const BudgetLine *line = currentLine();
    // The level-name panes are cleared first, so they stay empty when there is no line.
    m_functionalNames->clear();
    m_economicNames->clear();
    if (!line || !m_list) {
        m_unit->clear();
        m_cancelled->clear();
        return;
    }
    m_unit->setText(line->BRMADI);
    // The cancelled amount is shown only when the line carries spending, that is, when the box was
    // ticked for this query.
    m_cancelled->setText(line->spending ? core::formatFloat(kMoney, line->spending->IPTAL)
                                        : QString());
    // One level name per line in each pane.
    m_functionalNames->setPlainText(m_list->functionalLevelNames(line->FKOD).join(u'\n'));
    m_economicNames->setPlainText(m_list->economicLevelNames(line->EKOD).join(u'\n'));
}

void FrmButBul::pick()
{
    if (const BudgetLine *line = currentLine())
        pick(*line);
}

void FrmButBul::pick(const BudgetLine &line)
{
    // The warning is shown but does not stop the pick.
    if (const auto warning = reserveWarning(line))
        ui::messages().warning(*warning);
    // KAYNO and Tag are set before closing, so the opener reads both once the modal run returns.
    KAYNO = line.KAYNO;
    Tag = 1;
    closeWith(Accepted);
}

void FrmButBul::cancel()
{
    // Tag 0 tells the opener no line was picked.
    Tag = 0;
    closeWith(Rejected);
}

void FrmButBul::print()
{
    report::PrintSession session(this);
    // Nothing is printed when the printer choice is cancelled.
    if (!session.choosePrinter())
        return;
    // The preview runs through ui::modal(): its closing makes the list active again.
    session.preview(QRPBUTHAR(budgetReportRows(m_lines)).layout());
}

void FrmButBul::showExplanations()
{
    // The explanations screen runs modally over this list.
    ui::modal().run(*m_explanations, this);
}

void FrmButBul::copyBudgetLines()
{
    // Does nothing, silently, when the link is not in use.
    if (!m_link.inUse())
        return;
    // Copies the working year's lines from the accounting transaction into the program's own
    // database through DM's IBTransaction1. The result's message is shown as information on
    // success and as an error otherwise.
    const CopyResult result = budget::copyBudgetLines(
        m_link.transaction(), m_link.layout(), core::ayar().YIL, m_link.dm().IBTransaction1());
    if (result.done)
        ui::messages().information(result.message);
    else
        ui::messages().error(result.message);
}

} // namespace budget
