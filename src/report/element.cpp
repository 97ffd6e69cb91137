/*
 * Element is a value built with chained setters: each setter stores one property and returns
 * *this, so a chain such as label(...).size(9).bold().at(...) ends in a finished element. The free
 * functions at the end pick the Kind and, for lines and boxes, the rectangle. Depending on the
 * kind, the text holds a label's text, a field's name or a page format.
 */
#include "report/element.h"

namespace report {

Element::Element(Kind kind, const QString &text) : m_kind(kind), m_text(text) {}

Element &Element::at(qreal x, qreal y, qreal width, qreal height)
{
    // Replaces the whole rectangle, so at(x, y) on its own resets the width and height to 0.
    m_rect = QRectF(x, y, width, height);
    return *this;
}

Element &Element::height(qreal mm)
{
    m_rect.setHeight(mm);
    return *this;
}

Element &Element::named(const QString &name)
{
    m_name = name;
    return *this;
}

Element &Element::font(const Font &font)
{
    m_font = font;
    return *this;
}

Element &Element::size(qreal points)
{
    m_font.size = points;
    return *this;
}

Element &Element::bold(bool on)
{
    m_font.bold = on;
    return *this;
}

Element &Element::italic(bool on)
{
    m_font.italic = on;
    return *this;
}

Element &Element::underline(bool on)
{
    m_font.underline = on;
    return *this;
}

Element &Element::left()
{
    // The mask keeps the vertical bits, so left() after vcentre() stays vertically centred;
    // vcentre() likewise keeps the horizontal bits.
    m_alignment = (m_alignment & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    return *this;
}

Element &Element::centre()
{
    m_alignment = (m_alignment & Qt::AlignVertical_Mask) | Qt::AlignHCenter;
    return *this;
}

Element &Element::right()
{
    m_alignment = (m_alignment & Qt::AlignVertical_Mask) | Qt::AlignRight;
    return *this;
}

Element &Element::vcentre()
{
    m_alignment = (m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return *this;
}

Element &Element::wrap(bool on)
{
    m_wrap = on;
    return *this;
}

Element &Element::shrinkToFit(bool on)
{
    m_shrink = on;
    return *this;
}

Element &Element::mask(const QString &mask)
{
    m_mask = mask;
    return *this;
}

Element &Element::prefix(const QString &text)
{
    m_prefix = text;
    return *this;
}

Element &Element::suffix(const QString &text)
{
    m_suffix = text;
    return *this;
}

Element &Element::words(const Words &table)
{
    // The table is copied once into a shared const block, so later copies of the Element share it
    // instead of copying the words again.
    m_words = std::make_shared<const Words>(table);
    return *this;
}

Element &Element::numberFillerRows(bool on)
{
    m_numberFillers = on;
    return *this;
}

Element &Element::pen(qreal mm)
{
    m_pen = mm;
    return *this;
}

Element &Element::fill(const QColor &colour)
{
    m_fill = colour;
    return *this;
}

Element &Element::setVisible(bool visible)
{
    m_visible = visible;
    return *this;
}

Element &Element::setText(const QString &text)
{
    // Every text kind (field, sum, row number, page number, date) becomes a plain label. Pictures,
    // lines and boxes keep their kind and only store the text.
    if (isText())
        m_kind = Kind::Label;
    m_text = text;
    return *this;
}

bool Element::isText() const
{
    switch (m_kind) {
    case Kind::Picture:
    case Kind::Line:
    case Kind::Box:
        return false;
    default:
        return true;
    }
}

Element label(const QString &text)
{
    return Element(Element::Kind::Label, text);
}

Element field(const QString &fieldName)
{
    return Element(Element::Kind::Field, fieldName);
}

Element picture(const QByteArray &bytes)
{
    // QImage::fromData yields a null image for unreadable bytes, and the picture then holds that
    // null image.
    return picture(QImage::fromData(bytes));
}

Element picture(const QImage &image)
{
    Element element(Element::Kind::Picture);
    element.setImage(image);
    return element;
}

Element line(qreal x1, qreal y1, qreal x2, qreal y2)
{
    // Width and height are the offsets to the end point and may be negative; for example, line(10,
    // 5, 4, 5) has width -6.
    return Element(Element::Kind::Line).at(x1, y1, x2 - x1, y2 - y1);
}

Element hline(qreal x, qreal y, qreal length)
{
    return line(x, y, x + length, y);
}

Element vline(qreal x, qreal y, qreal length)
{
    return line(x, y, x, y + length);
}

Element box(qreal x, qreal y, qreal width, qreal height)
{
    return Element(Element::Kind::Box).at(x, y, width, height);
}

Element rule()
{
    // Starts with an empty rectangle; the code that places it gives it its width.
    return Element(Element::Kind::Line);
}

Element rowNumber()
{
    return Element(Element::Kind::RowNumber);
}

Element sum(const QString &fieldName)
{
    return Element(Element::Kind::Sum, fieldName);
}

Element pageNumber(const QString &format)
{
    return Element(Element::Kind::PageNumber, format);
}

Element printDate()
{
    return Element(Element::Kind::Date);
}

} // namespace report
