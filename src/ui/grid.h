#pragma once

#include <QPointer>
#include <QTableView>

class QAction;
class QMenu;
class QToolButton;

namespace ui {

class GridModel;
class LineModel;

// The grid of the screens, over a QueryModel (read-only list) or a LineModel (editable lines).
// Whole rows are selected; the view follows the model's current row and moves it (the model's
// currentRowChanged is the after-scroll). Columns take titles, widths and hiding from the
// model's column list. Screens name it as their control ("DBGrid1").
//
// Read-only: double-click and Enter hand the row (and the column) to the screen.
// Editable, with the row lifecycle of the original's data grid: typing edits the cell (the
// line goes into edit), Down on the last line appends one, Insert inserts one, leaving a line
// posts it, Esc cancels the line's edit, Ctrl+Enter or the "..." button of the current cell
// runs its ellipsis. A rule that refuses keeps the cursor on the line. Function keys bound to
// the screen keep working while a cell is edited.
//
// The right click shows the screen's pop-up menu (setPopupMenu) and, on a grid that cannot be
// edited, the kit's "Dışa Aktar (CSV)": every row of the model with the columns shown, in the
// order shown, as the grid shows them (gridcsv.h), into a file chosen through ui::fileDialogs().
class Grid : public QTableView
{
    Q_OBJECT

public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    void setGridModel(GridModel *model);
    GridModel *gridModel() const { return m_model; }
    LineModel *lines() const;

    // The title row; grids whose headings stand in labels above them hide it.
    void setTitleVisible(bool visible);
    // A context menu shown on a right click (the screens' pop-up menus); its actions come
    // first in the menu the grid shows.
    void setPopupMenu(QMenu *menu);
    QMenu *popupMenu() const { return m_popup; }

    // "Dışa Aktar (CSV)": offered on grids that cannot be edited (a read-only list, or lines
    // that are not editable).
    QAction *exportAction() const { return m_exportAction; }
    bool canExport() const;
    // Asks for a file and writes the rows into it, with a message either way; false when
    // cancelled or not written.
    bool exportCsv();

    int currentRowIndex() const;
    QString currentField() const;
    // Moves to the cell of the current row that shows the field.
    void setCurrentField(const QString &field);
    // The "..." button of the current cell (present while the cell has an ellipsis).
    QToolButton *ellipsisButton() const { return m_ellipsis; }
    // Runs the ellipsis of the current cell, as a click on its button does.
    bool pressEllipsis();

Q_SIGNALS:
    // A double-click on a row: `field` is the column's field (the screens that act only on
    // some columns look at it).
    void rowDoubleClicked(int row, const QString &field);
    // Enter on a read-only grid.
    void enterPressed(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    void applyColumns();
    void followModel(int row);
    void closeCellEditor(bool commit);
    bool appendLine();
    bool insertLine();
    void placeEllipsis();
    void showContextMenu(const QPoint &pos);
    void paintGridLines(const QRect &dirty);

    QPointer<GridModel> m_model;
    QMenu *m_popup = nullptr;
    QAction *m_exportAction = nullptr;
    QToolButton *m_ellipsis = nullptr;
    bool m_following = false;
    bool m_calculationReported = false;
};

} // namespace ui
