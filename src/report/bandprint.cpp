/*
 * Gives a before-print hook its view of one printing. Values are read and computed through the
 * shared RowValues. Elements are copied from the band on the first change, so the band's template
 * is never altered and later printings start from it again.
 */
#include "report/bandprint.h"

#include "report/rowvalues.h"

#include <stdexcept>

namespace report {

BandPrint::BandPrint(const Band &band, RowValues &values)
    : m_band(band), m_values(values), m_height(band.height())
{
}

QVariant BandPrint::value(const QString &field) const
{
    return m_values.value(field);
}

void BandPrint::setValue(const QString &field, const QVariant &value)
{
    // The value goes into the RowValues held by reference, so it outlives this BandPrint.
    m_values.setComputed(field, value);
}

Element &BandPrint::element(const QString &name)
{
    // The copy is made lazily: printings whose hook changes no element read the band's elements
    // directly.
    if (!m_copied) {
        m_own = m_band.elements();
        m_copied = true;
    }
    for (Element &element : m_own) {
        if (element.name() == name)
            return element;
    }
    // The message names the missing element to help find a misspelt name in a hook.
    throw std::out_of_range("report: the band has no element named " + name.toStdString());
}

void BandPrint::setText(const QString &name, const QString &text)
{
    element(name).setText(text);
}

void BandPrint::setMask(const QString &name, const QString &mask)
{
    element(name).mask(mask);
}

void BandPrint::setVisible(const QString &name, bool visible)
{
    element(name).setVisible(visible);
}

const std::vector<Element> &BandPrint::elements() const
{
    // After any element() call, the copy is used even if nothing in it was changed.
    return m_copied ? m_own : m_band.elements();
}

void BandPrint::setRowState(bool filler, int rowNumber, int pageNumber)
{
    m_filler = filler;
    m_rowNumber = rowNumber;
    m_pageNumber = pageNumber;
}

} // namespace report
