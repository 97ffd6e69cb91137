#include "report/report.h"

#include "report/layoutengine.h"

#include <stdexcept>

namespace report {

Report::Report(const QString &name, const PageSetup &page) : m_name(name), m_page(page) {}

Group &Report::addGroup(const QString &keyField)
{
    m_groups.push_back(Group{keyField, {}, {}});
    return m_groups.back();
}

Element *Report::find(const QString &name)
{
    for (Band *band :
         {&m_pageHeader, &m_title, &m_columnHeader, &m_detail, &m_summary, &m_pageFooter}) {
        if (Element *element = band->find(name))
            return element;
    }
    for (Group &group : m_groups) {
        if (Element *element = group.header.find(name))
            return element;
        if (Element *element = group.footer.find(name))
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
