/*
 * Wraps the header's relayouts so the repaints they ask for are dropped. One repaint is then asked
 * for only if a section's position, size, hiddenness or title, or the viewport's size, really
 * changed. Selection and current-cell changes reach the base header only while it highlights
 * sections.
 */
#include "ui/gridheader.h"

namespace ui {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // As the table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QList<GridHeader::Section> GridHeader::sections() const
{
    QList<Section> list;
    const QAbstractItemModel *source = model();
    for (int logical = 0; logical < count(); ++logical) {
        list.append({sectionViewportPosition(logical), sectionSize(logical),
                     isSectionHidden(logical),
                     source ? source->headerData(logical, orientation()).toString() : QString()});
    }
    return list;
}

template <typename Step> void GridHeader::repaintingIfChanged(Step step)
{
    QWidget *area = viewport();
    // A hidden header, or one whose updates are already off, has no repaint to save, so the step
    // just runs.
    if (!isVisible() || !area->updatesEnabled()) {
        step();
        return;
    }
    const QList<Section> before = sections();
    const QSize size = area->size();
    // Setting the attribute directly, unlike setUpdatesEnabled(true), asks for no repaint when
    // updates come back on, so only the comparison below can ask for one.
    area->setAttribute(Qt::WA_UpdatesDisabled, true); // updates are dropped, not kept
    step();
    area->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (sections() != before || area->size() != size)
        area->update();
}

void GridHeader::reset()
{
    repaintingIfChanged([this] { QHeaderView::reset(); });
}

void GridHeader::doItemsLayout()
{
    repaintingIfChanged([this] { QHeaderView::doItemsLayout(); });
}

void GridHeader::currentChanged(const QModelIndex &current, const QModelIndex &old)
{
    if (highlightSections())
        QHeaderView::currentChanged(current, old);
}

void GridHeader::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (highlightSections())
        QHeaderView::selectionChanged(selected, deselected);
}

} // namespace ui
