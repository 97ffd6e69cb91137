#pragma once

#include <QTableWidget>

namespace ui {

// A grid of texts that no dataset backs (the free register numbers list): a fixed number of
// columns, no headings, cells set from code, read-only. A double-click on a cell that holds
// text hands the text back; an empty cell does nothing.
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit StringGrid(int columns = 4, QWidget *parent = nullptr);

    void clearCells();                                      // no rows left
    void setCell(int row, int column, const QString &text); // adds rows as needed
    QString cell(int row, int column) const;
    // Fills the cells row by row: the next free cell after the last one set by appendText().
    void appendText(const QString &text);

Q_SIGNALS:
    void cellPicked(const QString &text);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_next = 0;
};

} // namespace ui
