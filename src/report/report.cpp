/*
 * Holds a report's bands and groups, finds elements by name across all of them and fills labels
 * from a row. Laying out hands the report to a LayoutEngine that writes a fresh Document;
 * CompositeReport passes each report in turn to one engine, so all their pages go into one
 * document.
 */
#include "report/report.h"

#include "report/layoutengine.h"
#include "report/valuetext.h"

#include <stdexcept>

namespace report {

Report::Report(const QString &name, const PageSetup &page) : m_name(name), m_page(page) {}

Group &Report::addGroup(const QString &keyField)
{
    // Groups live in a std::list, so the returned reference stays valid when later groups are
    // added.
    m_groups.push_back(Group{keyField, {}, {}});
    return m_groups.back();
}

std::vector<Band *> Report::bands()
{
    // Fixed bands come first, then each group's header and footer; find() returns the first match
    // in this order.
    std::vector<Band *> result{&m_pageHeader, &m_title,   &m_columnHeader,
                               &m_detail,     &m_summary, &m_pageFooter};
    for (Group &group : m_groups) {
        result.push_back(&group.header);
        result.push_back(&group.footer);
    }
    return result;
}

Element *Report::find(const QString &name)
{
    for (Band *band : bands()) {
        if (Element *element = band->find(name))
            return element;
    }
    return nullptr;
}

Element &Report::element(const QString &name)
{
    if (Element *element = find(name))
        return *element;
    throw std::out_of_range("report " + m_name.toStdString() + " has no element named " +
                            name.toStdString());
}

bool Report::hasElement(const QString &name)
{
    return find(name) != nullptr;
}

void Report::setText(const QString &name, const QString &text)
{
    element(name).setText(text);
}

void Report::setVisible(const QString &name, bool visible)
{
    element(name).setVisible(visible);
}

QStringList Report::fillLabels(const RowSource &row)
{
    QStringList filled;
    // The lambda takes itself as a parameter so it can recurse into child bands at any depth.
    auto fill = [&](Band &band, auto &self) -> void {
        for (Element &element : band.elements()) {
            // Only named labels are filled; a label whose name is no field of the row keeps its
            // text.
            if (element.kind() != Element::Kind::Label || element.name().isEmpty())
                continue;
            const int index = row.fieldIndex(element.name());
            if (index < 0)
                continue;
            element.setText(decorated(element, valueText(row.value(index), element.maskText())));
            filled.append(element.name());
        }
        for (Band &child : band.children())
            self(child, self);
    };
    for (Band *band : bands())
        fill(*band, fill);
    return filled;
}

Document Report::layout() const
{
    Document document;
    document.setTitle(m_name);
    LayoutEngine(document).layout(*this);
    return document;
}

Document CompositeReport::layout() const
{
    Document document;
    document.setTitle(m_name);
    LayoutEngine engine(document);
    for (const Report &report : m_reports)
        engine.layout(report);
    return document;
}

} // namespace report
