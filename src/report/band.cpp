/*
 * Builds a band's template: each setter returns the band for chaining, while add() and addChild()
 * return the new element or child. find() searches the band's own elements first, then its
 * children in order.
 */
#include "report/band.h"

namespace report {

Band &Band::setHeight(qreal mm)
{
    m_height = mm;
    return *this;
}

Band &Band::setEnabled(bool enabled)
{
    m_enabled = enabled;
    return *this;
}

Element &Band::add(const Element &element)
{
    m_elements.push_back(element);
    return m_elements.back();
}

Band &Band::setFixedHeight(bool fixed)
{
    m_fixedHeight = fixed;
    return *this;
}

Band &Band::setFillerRows(int rowsPerPage)
{
    m_fillerRows = rowsPerPage;
    return *this;
}

Band &Band::setShading(const QColor &colour)
{
    m_shading = colour;
    return *this;
}

Band &Band::beforePrint(BeforePrint hook)
{
    m_beforePrint = std::move(hook);
    return *this;
}

// Children live in a std::list, so a reference to one stays valid when more children are added.
Band &Band::addChild(qreal height)
{
    m_children.emplace_back();
    return m_children.back().setHeight(height);
}

// The first match wins: a name in this band hides the same name in a child, and an earlier child
// hides a later one.
Element *Band::find(const QString &name)
{
    for (Element &element : m_elements) {
        if (element.name() == name)
            return &element;
    }
    for (Band &child : m_children) {
        if (Element *element = child.find(name))
            return element;
    }
    return nullptr;
}

} // namespace report
