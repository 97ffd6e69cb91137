#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace ui {

class Grid;

// A row of labels lined up with a grid's columns, standing outside the grid: the headings of a
// grid without a title row (one heading may span several columns, as a firm's name over its
// "Birim Fiyat" and "Tutar"), or a totals row under the grid. Two rows of headings are two
// ColumnLabels. Put the row in the grid's layout, directly above or below it.
//
// A label stays over its columns whatever happens to the grid: a column resized, moved or
// hidden, a horizontal scroll, the vertical scroll bar appearing (the labels are clipped to the
// grid's viewport, as its cells are). A label whose columns are all hidden is hidden; a span
// whose columns were moved apart covers everything between them. Columns are named by their
// field, so the labels follow the grid model's column list as it stands.
class ColumnLabels : public QWidget
{
    Q_OBJECT

public:
    enum class Kind {
        Headings, // raised like the grid's own titles, texts centred
        Totals,   // sunken like a read-only field, texts right-aligned (money)
    };

    ColumnLabels(Grid *grid, Kind kind, QWidget *parent = nullptr);
    ~ColumnLabels() override;

    // A label over the column of `field`, or over the columns of `fields`. The screen may name
    // the label (setObjectName) and change its alignment.
    QLabel *addLabel(const QString &field, const QString &text = {});
    QLabel *addSpan(const QStringList &fields, const QString &text = {});

    // The label added for `field` (for a span: its first field); nullptr when none.
    QLabel *label(const QString &field) const;
    // A label's text by its field: a heading taken from data, a total recomputed as lines change.
    void setText(const QString &field, const QString &text);
    QString text(const QString &field) const;

    // Places the labels over their columns again. The row does it by itself whenever the grid
    // changes; a screen needs it only after changing the grid in a way no signal tells.
    void follow();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    struct Entry
    {
        QStringList fields;
        QLabel *label = nullptr;
    };

    QPointer<Grid> m_grid; // the row may outlive the grid while the screen is torn down
    Kind m_kind;
    QWidget *m_clip; // the grid viewport's width: labels of columns scrolled away are cut off
    QList<Entry> m_entries;
};

} // namespace ui
