#pragma once

#include "report/element.h"

#include <QColor>

#include <functional>
#include <list>
#include <vector>

namespace report {

class BandPrint;

// Runs before a band prints; it may change this printing's elements, set computed values or
// skip the band (see BandPrint).
using BeforePrint = std::function<void(BandPrint &)>;

// A horizontal strip of a page holding elements. Bands are enabled by default; a disabled band
// (or one of height 0 without elements) takes no room.
class Band
{
public:
    Band &setHeight(qreal mm);
    qreal height() const { return m_height; }
    Band &setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Adds an element; the reference stays valid until the next add().
    Element &add(const Element &element);

    // Fixed height: the band never grows (text lines beyond an element's height are not
    // printed), so ruled forms keep their rows.
    Band &setFixedHeight(bool fixed = true);
    bool hasFixedHeight() const { return m_fixedHeight; }

    // Detail band: a form with room for this many lines. After the last row, blank rows follow
    // until this many rows are printed in all; a list of as many rows or more gets none. Filler
    // rows never begin a page and leave room for the summary on theirs.
    Band &setFillerRows(int rowsPerPage);
    int fillerRows() const { return m_fillerRows; }

    // Detail band: every second printed row (the 2nd, 4th ...) on this background.
    Band &setShading(const QColor &colour);
    QColor shading() const { return m_shading; }

    Band &beforePrint(BeforePrint hook);
    const BeforePrint &beforePrintHook() const { return m_beforePrint; }

    // A band printed right after this one each time it prints, with the same row.
    Band &addChild(qreal height = 0);
    std::list<Band> &children() { return m_children; }
    const std::list<Band> &children() const { return m_children; }

    std::vector<Element> &elements() { return m_elements; }
    const std::vector<Element> &elements() const { return m_elements; }
    // The element of that name in this band or its children; nullptr when there is none.
    Element *find(const QString &name);

private:
    qreal m_height = 0;
    bool m_enabled = true;
    bool m_fixedHeight = false;
    int m_fillerRows = 0;
    QColor m_shading;
    BeforePrint m_beforePrint;
    std::vector<Element> m_elements;
    std::list<Band> m_children;
};

} // namespace report
