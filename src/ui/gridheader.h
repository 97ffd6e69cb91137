#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

namespace ui {

// The title row of a Grid. It shares the grid's selection, and a whole selected row spans
// every column, so a plain header repaints all its titles at each move of the cursor although
// they look the same. Unless it highlights the sections of the selection, this one leaves its
// titles as they are when the selection or the current cell moves.
class GridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    void reset() override;
    void doItemsLayout() override;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &old) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    struct Section
    {
        int position = 0;
        int size = 0;
        bool hidden = false;
        QString title;
        bool operator==(const Section &) const = default;
    };
    QList<Section> sections() const;
    template <typename Step> void repaintingIfChanged(Step step);
};

} // namespace ui
