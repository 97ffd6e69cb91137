#pragma once

#include "report/band.h"

#include <QVariant>

#include <vector>

namespace report {

class RowValues;

// What a before-print hook sees and may change for one printing of its band. Changes apply
// to this printing only; the template stays as it was.
class BandPrint
{
public:
    BandPrint(const Band &band, RowValues &values);

    // A value of the current row (or one computed by setValue for it).
    QVariant value(const QString &field) const;
    bool isFiller() const { return m_filler; }
    int rowNumber() const { return m_rowNumber; }   // running number of a detail row
    int pageNumber() const { return m_pageNumber; } // page of the report, from 1

    // A computed column for this row: fields and sums of that name use it.
    void setValue(const QString &field, const QVariant &value);

    // This printing's own copy of an element; throws std::out_of_range when the band has no
    // element of that name.
    Element &element(const QString &name);
    void setText(const QString &name, const QString &text);
    void setMask(const QString &name, const QString &mask);
    void setVisible(const QString &name, bool visible);

    qreal height() const { return m_height; }
    void setHeight(qreal mm) { m_height = mm; }
    void skip() { m_skipped = true; }
    bool isSkipped() const { return m_skipped; }

    const std::vector<Element> &elements() const;

    // Set by the layout engine before the hook runs.
    void setRowState(bool filler, int rowNumber, int pageNumber);

private:
    const Band &m_band;
    RowValues &m_values;
    std::vector<Element> m_own;
    bool m_copied = false;
    bool m_skipped = false;
    bool m_filler = false;
    int m_rowNumber = 0;
    int m_pageNumber = 1;
    qreal m_height;
};

} // namespace report
