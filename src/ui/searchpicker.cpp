/*
 * Builds a picker window from a search line, a column choice and a grid fed by a query model, all
 * set up here and laid out top to bottom with three command buttons. Every edit of the text and
 * every change of column calls refresh(), which asks the subclass's searchQuery() for a statement
 * and opens it into the model. m_resetting lets the code clear the text without the textChanged
 * handler starting a second, redundant query.
 */
#include "ui/searchpicker.h"

#include "ui/commandbutton.h"
#include "ui/formradio.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/querymodel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

SearchPicker::SearchPicker(db::Transaction &transaction, const QString &objectName,
                           const QString &caption, const QStringList &columnChoices,
                           const QList<GridColumn> &columns, QWidget *parent)
    : Picker(parent), m_transaction(transaction), m_text(new QLineEdit(this)),
      m_column(new RadioGroup(this)), m_grid(new Grid(this)), m_model(new QueryModel(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    m_text->setObjectName(QStringLiteral("Edit1"));
    m_column->setObjectName(QStringLiteral("RG1"));
    m_column->setItems(columnChoices);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    // The model runs its queries in the same transaction that transaction() hands to subclasses.
    m_model->setTransaction(transaction);
    m_model->setColumns(columns);
    m_grid->setGridModel(m_model);

    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral(" Arama Bilgisi"), this);
    label->setBuddy(m_text);
    search->addWidget(label);
    search->addWidget(m_text, 1);
    search->addWidget(m_column);
    layout->addLayout(search);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // refresh() runs as soon as openNewCard() returns, so the list is read again and can include
    // what the card wrote.
    commandButton(this, buttons, QStringLiteral("F2-Kart Ekle"), Qt::Key_F2, [this] {
        openNewCard();
        refresh();
    });
    commandButton(this, buttons, QStringLiteral("F5-Seç"), Qt::Key_F5, [this] { choose(); });
    commandButton(this, buttons, QStringLiteral("ESC-Çıkış"), {}, [this] { leave(); });
    chooseFrom(m_grid);
    chooseOnEnter(m_text);

    // While m_resetting is set, a programmatic clear() does not query; the caller runs the single
    // refresh itself.
    connect(m_text, &QLineEdit::textChanged, this, [this] {
        if (!m_resetting)
            refresh();
    });
    connect(m_column, &RadioGroup::changed, this, [this] {
        // Another column: every row in the new order, and an empty text.
        m_resetting = true;
        m_text->clear();
        m_resetting = false;
        refresh();
    });
    resize(640, 460);
}

void SearchPicker::onActivate()
{
    m_resetting = true;
    m_text->clear();
    // The clear, the column reset and the one refresh give each showing an empty text, the first
    // column and every row.
    m_column->setIndex(0);
    m_resetting = false;
    refresh();
    m_text->setFocus();
}

void SearchPicker::refresh()
{
    // A negative index is searched as column 0, e.g. -1 gives searchQuery(0, text).
    openList(*m_model, searchQuery(std::max(m_column->index(), 0), m_text->text()));
}

} // namespace ui
