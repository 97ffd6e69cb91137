/*
 * Screen that lists the economic codes in a grid at the left and shows the current code, its name
 * and its explanation at the right. Each activation reads the explanations through the accounting
 * link's transaction into m_rows, and the rows model serves grid cells from that vector through a
 * callback, so the two must hold the same number of rows. A change of the model's current row runs
 * showCurrentRow, which picks how to render the stored text; closing empties both the vector and
 * the model.
 */
#include "budget/frmekacik.h"

#include "budget/accountinglink.h"
#include "budget/richtext.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/rowsmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace budget {

FrmEkAcik::FrmEkAcik(AccountingLink &link, QWidget *parent) : ui::Screen(parent), m_link(link)
{
    setObjectName(QStringLiteral("FRMEKACIK"));
    setWindowTitle(QStringLiteral("AÇIKLAMA"));
    useOwnCloseFlag();

    // The model carries all three fields so the cell callback can be asked for each, but only EKOD
    // gets a visible column; ACIK and ACIK1 reach the screen through showCurrentRow.
    m_model = new ui::RowsModel(
        {QStringLiteral("EKOD"), QStringLiteral("ACIK"), QStringLiteral("ACIK1")}, this);
    m_model->setColumns({ui::GridColumn(QStringLiteral("EKOD"), QStringLiteral("Kodu"), 90)});
    m_grid = new ui::Grid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGridModel(m_model);
    m_grid->setTitleVisible(false);
    m_grid->setMaximumWidth(130);

    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("STKOD"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("STACIK"));
    m_name->setWordWrap(true);
    // Plain text format keeps a code or name that contains markup from being rendered as rich
    // text.
    m_code->setTextFormat(Qt::PlainText);
    m_name->setTextFormat(Qt::PlainText);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("DBRichEdit1"));
    m_text->setReadOnly(true);
    m_exit = new QPushButton(QStringLiteral("ESC-Çıkış"), this);
    m_exit->setObjectName(QStringLiteral("BitBtn1"));
    m_exit->setAutoDefault(false);

    auto *headings = new QHBoxLayout;
    headings->addWidget(m_code);
    headings->addWidget(m_name, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(headings);
    right->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exit);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(right, 1);

    ui::bindKey(this, Qt::Key_Escape, m_exit);
    connect(m_exit, &QPushButton::clicked, this, &FrmEkAcik::exit);
    connect(m_model, &ui::GridModel::currentRowChanged, this, [this] { showCurrentRow(); });
    resize(760, 480);
}

FrmEkAcik::~FrmEkAcik() = default;

void FrmEkAcik::onActivate()
{
    // Re-read on every activation; m_rows is replaced before setRows, so the row count given to
    // the model is that of the vector the callback reads.
    m_rows = readExplanations(m_link.transaction());
    m_model->setRows(int(m_rows.size()), [this](int row, const QString &field) -> QVariant {
        const Explanation &e = m_rows.at(std::size_t(row));
        if (field == u"EKOD")
            return e.EKOD;
        if (field == u"ACIK")
            return e.ACIK;
        // Any field other than EKOD and ACIK falls through to ACIK1.
        return e.ACIK1;
    });
}

void FrmEkAcik::onClosed()
{
    // Rows and model are cleared together, which keeps the callback's index within m_rows.
    m_rows.clear();
    m_model->clear();
}

void FrmEkAcik::showCurrentRow()
{
    const int row = m_model->currentRow();
    // A row of -1, or one outside m_rows, blanks all three widgets instead of reading the vector.
    if (row < 0 || std::size_t(row) >= m_rows.size()) {
        m_code->clear();
        m_name->clear();
        m_text->clear();
        return;
    }
    const Explanation &e = m_rows.at(std::size_t(row));
    m_code->setText(e.EKOD);
    // The code's name, from the first row on as after every move.
    m_name->setText(e.ACIK1);
    // An explanation starting with {\rtf goes through the RTF converter, text that Qt takes for
    // HTML is set as HTML, and anything else is shown literally.
    switch (textKind(e.ACIK)) {
    case TextKind::Plain:
        m_text->setPlainText(e.ACIK);
        break;
    case TextKind::Rtf:
        m_text->setHtml(rtfToHtml(e.ACIK));
        break;
    case TextKind::Html:
        m_text->setHtml(e.ACIK);
        break;
    }
}

void FrmEkAcik::exit()
{
    closeWith(Rejected);
}

} // namespace budget
