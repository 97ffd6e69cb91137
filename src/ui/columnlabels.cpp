/*
 * Places QLabels over a Grid's columns. Each entry names fields; follow() looks up their columns
 * in the grid model and gives the label the span from the leftmost visible column's left edge to
 * the rightmost one's right edge. The labels live inside a clip widget laid over the grid's
 * viewport. follow() runs after header signals, horizontal scrolls, resizes, moves and shows of
 * the grid or its viewport, changes to the row itself, and each new label.
 */
#include "ui/columnlabels.h"

#include "ui/grid.h"
#include "ui/gridmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace ui {

ColumnLabels::ColumnLabels(Grid *grid, Kind kind, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_kind(kind), m_clip(new QWidget(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height is one line of the font plus 8 pixels for the frame and margin.
    setFixedHeight(fontMetrics().height() + 8);

    // Everything that moves a column on the screen ends in one of these.
    QHeaderView *header = grid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &ColumnLabels::follow);
    connect(header, &QHeaderView::sectionMoved, this, &ColumnLabels::follow);
    connect(header, &QHeaderView::sectionCountChanged, this, &ColumnLabels::follow);
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnLabels::follow);
    // Connected after the view's own connection, so the view has scrolled when this runs.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnLabels::follow);
    // The viewport narrows when the vertical scroll bar appears; the grid may move in its layout.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
}

ColumnLabels::~ColumnLabels() = default;

QLabel *ColumnLabels::addLabel(const QString &field, const QString &text)
{
    return addSpan(QStringList{field}, text);
}

QLabel *ColumnLabels::addSpan(const QStringList &fields, const QString &text)
{
    // The clip widget is the parent, so a label that reaches past the viewport is cut off at its
    // edge.
    auto *label = new QLabel(text, m_clip);
    label->setFrameShape(QFrame::Panel);
    label->setLineWidth(1);
    label->setMargin(2);
    label->setAutoFillBackground(true);
    if (m_kind == Kind::Headings) {
        label->setFrameShadow(QFrame::Raised);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::ButtonText);
        label->setAlignment(Qt::AlignCenter);
    } else {
        label->setFrameShadow(QFrame::Sunken);
        label->setBackgroundRole(QPalette::Base);
        label->setForegroundRole(QPalette::Text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_entries.append(Entry{fields, label});
    // Placed at once, so a label added after the grid is shown does not wait for the grid to
    // change.
    follow();
    return label;
}

QLabel *ColumnLabels::label(const QString &field) const
{
    for (const Entry &entry : m_entries) {
        // Only an entry's first field is compared, ignoring case, so a span cannot be found by its
        // later fields. When two entries share a first field, the earlier one is returned.
        if (entry.fields.value(0).compare(field, Qt::CaseInsensitive) == 0)
            return entry.label;
    }
    return nullptr;
}

void ColumnLabels::setText(const QString &field, const QString &text)
{
    if (QLabel *found = label(field))
        found->setText(text);
}

QString ColumnLabels::text(const QString &field) const
{
    const QLabel *found = label(field);
    return found ? found->text() : QString();
}

void ColumnLabels::follow()
{
    if (!m_grid)
        return;
    // The clip area stands where the grid's viewport stands, across the row's whole height.
    QWidget *viewport = m_grid->viewport();
    // The viewport's origin in this row's coordinates, so the clip widget lines up with the cells
    // whatever stands to the left of the viewport.
    const QPoint origin = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0)));
    m_clip->setGeometry(origin.x(), 0, viewport->width(), height());

    const GridModel *model = m_grid->gridModel();
    for (const Entry &entry : std::as_const(m_entries)) {
        // The range starts out empty and each visible column widens it. Columns at x 100 (80 wide)
        // and x 300 (60 wide) give 100 to 360, a 260-pixel label that also covers what lies
        // between them.
        int left = INT_MAX;
        int right = INT_MIN;
        for (const QString &field : entry.fields) {
            const int column = model ? model->columnOf(field) : -1;
            // A column being hidden is first resized to nothing, then marked hidden.
            const int width = column < 0 ? 0 : m_grid->columnWidth(column);
            if (width <= 0 || m_grid->isColumnHidden(column))
                continue;
            const int x = m_grid->columnViewportPosition(column);
            left = std::min(left, x);
            right = std::max(right, x + width);
        }
        // When no field has a visible column in the model, left stays at INT_MAX, above right, and
        // the label is hidden.
        if (left >= right) {
            entry.label->hide();
            continue;
        }
        entry.label->setGeometry(left, 0, right - left, height());
        entry.label->show();
    }
}

QSize ColumnLabels::sizeHint() const
{
    // Asks for the grid's own preferred width; once the grid is gone the width asked for is 0.
    return {m_grid ? m_grid->sizeHint().width() : 0, height()};
}

QSize ColumnLabels::minimumSizeHint() const
{
    return {0, height()};
}

bool ColumnLabels::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
        if (m_grid && (watched == m_grid || watched == m_grid->viewport()))
            follow();
        break;
    default:
        break;
    }
    // The event is never eaten, so the grid still handles its own resize, move and show.
    return QWidget::eventFilter(watched, event);
}

void ColumnLabels::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    follow();
}

void ColumnLabels::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    follow();
}

} // namespace ui
