/*
 * Implements the screens' grid view over a GridModel. setGridModel wires the model's signals so
 * that column widths and hiding, the current row, fetch errors and failed calculations reach the
 * view, and it picks the edit triggers by whether the model is a LineModel. The model's current
 * row and the view's current index are kept in step both ways: followModel moves the view when the
 * model announces a row, and currentChanged asks the model to move when the clerk does.
 * m_following tells these two moves apart so neither is sent back. Keys and double-clicks drive an
 * editable model's lines through guarded calls, the ellipsis button is placed again after every
 * change of geometry, scroll or current cell, and grid lines are drawn after the base painting.
 */
#include "ui/grid.h"

#include "core/format.h"
#include "ui/filedialogs.h"
#include "ui/gridcsv.h"
#include "ui/griddelegate.h"
#include "ui/gridguard.h"
#include "ui/gridheader.h"
#include "ui/gridmodel.h"
#include "ui/linemodel.h"
#include "ui/messages.h"
#include "ui/querymodel.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>

namespace ui {

// The grid starts with whole-row single selection and no editing; setGridModel turns editing on
// only for a LineModel. The vertical header is hidden but still fixes every row to the font height
// plus 6 pixels.
Grid::Grid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new GridDelegate(this));
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // cheap with many rows
    // The grid draws its lines itself, as filled one-pixel bands (see paintGridLines()).
    setShowGrid(false);
    horizontalHeader()->setHighlightSections(false);

    // The button is a child of the viewport, so it lies among the cells and is clipped with them.
    // It never takes the focus from the grid, and placeEllipsis alone decides where and whether it
    // shows.
    m_ellipsis = new QToolButton(viewport());
    m_ellipsis->setObjectName(QStringLiteral("ellipsisButton"));
    m_ellipsis->setText(QStringLiteral("..."));
    m_ellipsis->setFocusPolicy(Qt::NoFocus);
    m_ellipsis->hide();
    connect(m_ellipsis, &QToolButton::clicked, this, [this] { pressEllipsis(); });
    // A column resized by dragging moves the current cell's right edge, so the button must be
    // placed again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEllipsis(); });

    // One action, made once with the grid as parent, is added to every context menu that is built.
    m_exportAction = new QAction(QStringLiteral("Dışa Aktar (CSV)"), this);
    m_exportAction->setObjectName(QStringLiteral("exportCsv"));
    connect(m_exportAction, &QAction::triggered, this, [this] { exportCsv(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Grid::showContextMenu);
}

Grid::~Grid() = default;

LineModel *Grid::lines() const
{
    // The result is null with no model, or when the model is only a GridModel (a read-only list);
    // the other methods use this to tell editable grids from lists.
    return qobject_cast<LineModel *>(m_model.data());
}

void Grid::setGridModel(GridModel *model)
{
    // All connections from the old model to this grid are dropped, so a model shown earlier no
    // longer moves or repaints this grid.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // While the model removes rows, the selection model moves the view's current cell off
        // them; that is no move of the clerk's. Taken for one, it would leave (and so cancel)
        // a new line that is being cancelled. Connected before setModel() so that it runs
        // before the selection model's own handler; the model places its cursor afterwards.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this] { m_following = true; });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { m_following = false; });
    }
    setModel(model);
    // With no model the view stays empty and nothing else is wired.
    if (!model)
        return;
    connect(model, &GridModel::currentRowChanged, this, &Grid::followModel);
    connect(model, &GridModel::columnsChanged, this, &Grid::applyColumns);
    // A reset may come with another column list, so widths and hiding are applied again.
    connect(model, &QAbstractItemModel::modelReset, this, &Grid::applyColumns);
    // Any change of data may change whether the current line is editable, so the button's
    // visibility is checked again.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { placeEllipsis(); });
    // Database errors met while the view fetched or painted are shown, once the event that met
    // them is over (never a message box in the middle of painting); a failed calculation is
    // reported once until the rows are read again.
    if (auto *query = qobject_cast<QueryModel *>(model)) {
        connect(
            query, &QueryModel::fetchFailed, this,
            [](const QString &message) { messages().error(message); }, Qt::QueuedConnection);
    }
    connect(model, &QAbstractItemModel::modelReset, this,
            [this] { m_calculationReported = false; });
    connect(
        model, &GridModel::calculationFailed, this,
        [this](const QString &message) {
            if (m_calculationReported)
                return;
            m_calculationReported = true;
            messages().error(message);
        },
        Qt::QueuedConnection);
    // Only a LineModel is edited in place: any typed key, a double-click, the platform's edit key
    // or a click on the selected cell opens an editor. A list stays read-only.
    if (lines()) {
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Columns and the current row are applied at once rather than waiting for the model's next
    // signal.
    applyColumns();
    followModel(model->currentRow());
}

void Grid::applyColumns()
{
    if (!m_model)
        return;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // Only what differs: the rows are read again far more often than columns change.
        const GridColumn &column = m_model->column(c);
        // A width of 0 leaves the view's width alone. A column given 80 is set only while the view
        // shows another width, so rereading rows does not resize anything.
        if (column.width > 0 && columnWidth(c) != column.width)
            setColumnWidth(c, column.width);
        if (isColumnHidden(c) != column.hidden)
            setColumnHidden(c, column.hidden);
    }
    placeEllipsis();
}

void Grid::setTitleVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

void Grid::setPopupMenu(QMenu *menu)
{
    m_popup = menu;
}

// Export is offered for a read-only list (no LineModel) and for lines that cannot be edited. With
// no model at all there is nothing to export.
bool Grid::canExport() const
{
    const LineModel *model = lines();
    return m_model && (!model || !model->isEditable());
}

void Grid::showContextMenu(const QPoint &pos)
{
    // Built for each click, so that the export follows whether the grid can be edited now.
    auto *menu = new QMenu(this);
    // popup() returns at once and nothing else keeps the menu, so it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    bool screenItems = false;
    if (m_popup) {
        // The screen's own QAction objects are added, so their triggers and enabled states are the
        // screen's.
        menu->addActions(m_popup->actions());
        // A separator is needed only when at least one of the screen's items is visible, because
        // hidden actions take no room in the menu.
        for (const QAction *action : m_popup->actions())
            screenItems = screenItems || action->isVisible();
    }
    if (canExport()) {
        if (screenItems)
            menu->addSeparator();
        menu->addAction(m_exportAction);
    }
    // With no screen items and no export, nothing pops up.
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    // For a scroll area the requested position is in viewport coordinates, so it is mapped to
    // global coordinates from the viewport.
    menu->popup(viewport()->mapToGlobal(pos));
}

namespace {

// The name offered for an export: the window's caption, without what a file name cannot hold.
QString suggestedFileName(const QWidget &grid)
{
    // Each forbidden or control character becomes a space, and simplified() collapses runs of
    // spaces. For example, a caption "A: B/C" becomes "A B C.csv" in the documents folder.
    QString name = grid.window()->windowTitle();
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    // A caption that was empty, or made only of forbidden characters, still gives a usable name.
    if (name.isEmpty())
        name = QStringLiteral("Liste");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + QStringLiteral(".csv"));
}

} // namespace

bool Grid::exportCsv()
{
    // The check is repeated here because exportCsv is public and reachable through the action, not
    // only through the menu.
    if (!canExport())
        return false;
    const std::optional<QString> path = fileDialogs().saveFile(
        QStringLiteral("Dışa Aktar (CSV)"), QStringLiteral("CSV Dosyası (*.csv)"),
        suggestedFileName(*this), QStringLiteral("csv"));
    // A cancelled dialog gives no path, and that is neither an error nor a message.
    if (!path)
        return false;
    const QString shownPath = QDir::toNativeSeparators(*path);
    // shownColumns gives the visible columns in visual order, so the file matches what the clerk
    // sees. writeCsv reads any rows not fetched yet.
    const CsvResult result = writeCsv(*m_model, shownColumns(*this), *path);
    if (!result.ok) {
        messages().error(
            QStringLiteral("%1 dosyasına yazılamadı: %2").arg(shownPath, result.error));
        return false;
    }
    // The row count is formatted with the "#,0" mask of core::formatFloat, as a grouped whole
    // number.
    messages().information(
        QStringLiteral("%1 satır %2 dosyasına yazıldı.")
            .arg(core::formatFloat(QStringLiteral("#,0"), result.rows), shownPath));
    return true;
}

int Grid::currentRowIndex() const
{
    // -1 is the answer with no model, the same value the model uses for no current row.
    return m_model ? m_model->currentRow() : -1;
}

QString Grid::currentField() const
{
    const QModelIndex index = currentIndex();
    // This is the field of the view's current column; it is empty with no model or no current
    // cell.
    return m_model && index.isValid() ? m_model->column(index.column()).field : QString();
}

void Grid::setCurrentField(const QString &field)
{
    // Nothing changes without a current row, or when no column shows the field (columnOf below 0).
    if (!m_model || m_model->currentRow() < 0)
        return;
    const int column = m_model->columnOf(field);
    if (column >= 0)
        setCurrentIndex(m_model->index(m_model->currentRow(), column));
}

// Moves the view onto the model's current row. m_following makes currentChanged skip its
// setCurrentRow, so the model is not asked to move where it already stands.
void Grid::followModel(int row)
{
    if (!m_model || !selectionModel())
        return;
    m_following = true;
    // A negative row (no current row, as in an empty model) clears both the current index and the
    // selection.
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : -1;
        // The view's current column is kept. If there is none, or it is hidden, the first shown
        // column is used: with three columns and columns 0 and 1 hidden, the loop stops at column
        // 2. If every column is hidden, the last one is used.
        if (column < 0 || isColumnHidden(column)) {
            column = 0;
            while (column < m_model->columnCount() - 1 && isColumnHidden(column))
                ++column;
        }
        const QModelIndex index = m_model->index(row, column);
        // ClearAndSelect with Rows selects the whole row and drops the previous selection, in line
        // with single row selection.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_following = false;
    placeEllipsis();
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous); // commits an open cell editor
    // Only a move made by the clerk to a valid cell of another row is passed on. Moving to another
    // column of the same row leaves the model alone.
    if (!m_following && m_model && current.isValid() && current.row() != m_model->currentRow()) {
        const int target = current.row();
        // When the model's move does not succeed, the view is put back on the row the model kept.
        if (!guarded([&] { return m_model->setCurrentRow(target); }))
            followModel(m_model->currentRow()); // the line refused to be left
    }
    placeEllipsis();
}

// Closes the editor open on the current cell, if there is one. With commit, the editor's text goes
// to the model first through the delegate's setModelData. Without commit, the text is never
// written and the editor closes with RevertModelCache.
void Grid::closeCellEditor(bool commit)
{
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor,
                commit ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

bool Grid::appendLine()
{
    LineModel *model = lines();
    // The cell being typed in is committed before a line is added, so its text reaches the model
    // first.
    closeCellEditor(true);
    // Down on a new line nobody touched stays there, as the original's grid did.
    if (model->isInserting() && !model->isModified() &&
        model->currentRow() == model->rowCount() - 1)
        return false;
    // If Down is pressed on the last line while it is a new, untouched line, false is returned
    // above and no line is added. Otherwise the model's append runs through guarded, and its
    // answer is returned.
    return guarded([&] { return model->append(); });
}

bool Grid::insertLine()
{
    LineModel *model = lines();
    // The open cell is committed first, as in appendLine.
    closeCellEditor(true);
    return guarded([&] { return model->insert(); });
}

bool Grid::pressEllipsis()
{
    LineModel *model = lines();
    const QModelIndex index = currentIndex();
    // The ellipsis runs only on an editable model with a valid current cell whose column has an
    // ellipsis. The row and field are read after the editor's text has been committed.
    if (!model || !model->isEditable() || !index.isValid() || !model->hasEllipsis(index.column()))
        return false;
    closeCellEditor(true);
    const QString field = model->column(index.column()).field;
    const int row = index.row();
    return guarded([&] { return model->pressEllipsis(row, field); });
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    LineModel *model = lines();
    const bool editable = model && model->isEditable();
    // The keypad modifier counts as plain, so the number pad's arrow and Insert keys act like the
    // main ones.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Down:
        // Down on the last row of an editable grid adds a line instead of moving. An empty grid
        // also qualifies: row -1 is not below rowCount()-1, which is -1.
        if (editable && plain && currentIndex().row() >= model->rowCount() - 1) {
            appendLine();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Insert:
        if (editable && plain) {
            insertLine();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Esc on a line in edit throws away the editor's text and cancels the line. Otherwise the
        // key is ignored, so it goes on to the parent widgets.
        if (model && model->isEditing()) {
            closeCellEditor(false);
            model->cancel();
            event->accept();
            return;
        }
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter on an editable grid runs the current cell's ellipsis.
        if (editable && (event->modifiers() & Qt::ControlModifier)) {
            pressEllipsis();
            event->accept();
            return;
        }
        // On a read-only list, Enter reports the current row to the screen. It is accepted even
        // with no current row, so it never travels on to the window.
        if (!model) {
            if (m_model && m_model->currentRow() >= 0)
                Q_EMIT enterPressed(m_model->currentRow());
            event->accept();
            return;
        }
        // On a LineModel, a plain Enter falls through to QTableView.
        break;
    default:
        // Typing into an empty editable grid begins its first line.
        if (editable && model->rowCount() == 0 && !event->text().isEmpty() &&
            event->text().at(0).isPrint()) {
            // The new line's cell editor is opened with the same key event, so the typed character
            // becomes its first text. If append fails, the key is dropped.
            if (appendLine())
                edit(currentIndex(), QAbstractItemView::AnyKeyPressed, event);
            return;
        }
        break;
    }
    QTableView::keyPressEvent(event);
}

bool Grid::event(QEvent *event)
{
    // Esc cancels the line being edited here instead of reaching the screen's Esc command.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        LineModel *model = lines();
        // Accepting ShortcutOverride makes Qt deliver Esc to this widget as a key press instead of
        // firing the window's shortcut, so keyPressEvent can cancel the line.
        if (key->key() == Qt::Key_Escape && model && model->isEditing()) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (lines()) {
        QTableView::mouseDoubleClickEvent(event); // edits the cell
    } else if (index.isValid()) {
        // A read-only list: a double-click on a row means "this one" (change or pick).
        setCurrentIndex(index);
        if (m_model && m_model->currentRow() != index.row())
            return; // the row could not be made current
        // The base handler is not called for a list, so the view's own doubleClicked signal is
        // emitted here.
        Q_EMIT doubleClicked(index);
    }
    // rowDoubleClicked is emitted on both kinds of grid whenever a cell was hit, unless the row
    // could not be made current.
    if (index.isValid() && m_model)
        Q_EMIT rowDoubleClicked(index.row(), m_model->column(index.column()).field);
}

void Grid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The lines are drawn after the cells, so they lie on top of backgrounds and the selection.
    paintGridLines(event->rect());
}

void Grid::paintGridLines(const QRect &dirty)
{
    // Where QTableView's own grid puts them (the last pixel of each row and column, in the
    // style's grid colour), but drawn as filled bands: its pen strokes lines pixel by pixel,
    // which cost as much as the cells' texts.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The style returns the grid colour as an integer QRgb through styleHint.
    const QColor color = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    // Only over the cells, not the empty space right of and below them.
    QRect area = dirty;
    const QHeaderView *columns = horizontalHeader();
    const QHeaderView *rows = verticalHeader();
    // tableWidth is the part of the columns that lies past the scroll offset. Columns 600 pixels
    // long, scrolled by 100, leave 500, so no line passes x 499.
    const int tableWidth = columns->length() - columns->offset();
    area.setBottom(std::min(area.bottom(), rows->length() - rows->offset() - 1));
    // In a right-to-left layout the columns end at the viewport's right edge, so the empty space
    // to cut off is on the left.
    if (rightToLeft)
        area.setLeft(std::max(area.left(), viewport()->width() - tableWidth));
    else
        area.setRight(std::min(area.right(), tableWidth - 1));
    // The damaged region may lie wholly in the empty space beyond the cells.
    if (area.isEmpty())
        return;
    QPainter painter(viewport());
    int first = rows->visualIndexAt(area.top());
    int last = rows->visualIndexAt(area.bottom());
    if (first >= 0) {
        // visualIndexAt answers -1 past the last section; the bottom row is then the last one.
        if (last < 0)
            last = rows->count() - 1;
        for (int visual = first; visual <= last; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            // Each line is the row's last pixel: a 20-pixel row at y 40 gets its line at y 59.
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.fillRect(QRect(area.left(), y, area.width(), 1), color);
        }
    }
    // In right-to-left order the first visual column stands at the right, so the area's right end
    // is looked up first.
    first = columns->visualIndexAt(rightToLeft ? area.right() : area.left());
    last = columns->visualIndexAt(rightToLeft ? area.left() : area.right());
    if (first < 0)
        return;
    if (last < 0)
        last = columns->count() - 1;
    for (int visual = first; visual <= last; ++visual) {
        const int column = columns->logicalIndex(visual);
        if (columns->isSectionHidden(column))
            continue;
        // In left-to-right order the line is the column's last pixel. In right-to-left order it is
        // the column's leftmost pixel, where the column ends on screen.
        const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
        painter.fillRect(QRect(x, area.top(), 1, area.height()), color);
    }
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The button is placed again from the current cell's new rectangle after the base class has
    // scrolled, resized or laid out the view.
    placeEllipsis();
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeEllipsis();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    placeEllipsis();
}

void Grid::placeEllipsis()
{
    if (!m_ellipsis)
        return;
    LineModel *model = lines();
    const QModelIndex index = currentIndex();
    // The button shows only over the current cell of an editable LineModel, when that cell's
    // column has an ellipsis and is not hidden.
    if (!model || !model->isEditable() || !index.isValid() || !model->hasEllipsis(index.column()) ||
        isColumnHidden(index.column())) {
        m_ellipsis->hide();
        return;
    }
    const QRect cell = visualRect(index);
    // An empty rectangle for the cell hides the button as well.
    if (cell.isEmpty()) {
        m_ellipsis->hide();
        return;
    }
    const int width = std::min(cell.height(), 22);
    // The button is square up to 22 pixels and sits against the cell's right edge. A 20-pixel-high
    // cell ending at x 199 gets a 20-pixel button starting at x 180.
    m_ellipsis->setGeometry(cell.right() - width + 1, cell.top(), width, cell.height());
    m_ellipsis->show();
    // raise keeps the button above an open cell editor, which is another child of the viewport.
    m_ellipsis->raise();
}

} // namespace ui
