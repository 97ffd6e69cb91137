#pragma once

#include "report/font.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <utility>

namespace report {

// Letter → word table of a code column; a letter without a word prints as the letter itself.
using Words = QList<std::pair<QString, QString>>;

// One thing printed in a band: a small value type built with chained setters, e.g.
//   band.add(field(u"YAKMAL"_s).mask(u"#,0.00"_s).suffix(u".TL"_s).at(120, 0, 30).right());
// Positions and sizes are in mm from the band's top left corner. A text element of width 0
// is as wide as its text; height 0 means one line.
//
// Text is always plain text. It prints one line per line of the text ('\n'); with wrap() long
// lines break at blanks, and a text of several lines grows its band (unless the band has a
// fixed height) and pushes the elements below it down.
class Element
{
public:
    enum class Kind : quint8 {
        Label,      // fixed text
        Field,      // a value of the current row, formatted by its mask
        Picture,    // an image kept in its rectangle with its proportions
        Line,       // from (x, y) to (x + width, y + height)
        Box,        // a rectangle, ruled and/or filled
        RowNumber,  // running number of the detail row, from 1 in each report
        Sum,        // sum of a field over the detail rows printed so far (NULL counts as 0)
        PageNumber, // "%1" page number, "%2" page count of this report
        Date,       // the report's date (the day of printing unless set)
    };

    explicit Element(Kind kind = Kind::Label, const QString &text = {});

    // Place and size, mm.
    Element &at(qreal x, qreal y, qreal width = 0, qreal height = 0);
    // Height only, for an element that a BandWriter, Table or Grid places.
    Element &height(qreal mm);
    Element &named(const QString &name);

    // Text look and arrangement.
    Element &font(const Font &font);
    Element &size(qreal points);
    Element &bold(bool on = true);
    Element &italic(bool on = true);
    Element &underline(bool on = true);
    Element &left();
    Element &centre();
    Element &right();
    Element &vcentre(); // vertically centred in its height
    Element &wrap(bool on = true);
    Element &shrinkToFit(bool on = true); // one line, the font made smaller until it fits

    // Values.
    Element &mask(const QString &mask);        // display mask of numbers (core::formatFloat)
    Element &prefix(const QString &text);      // glued before a non-empty value
    Element &suffix(const QString &text);      // glued after a non-empty value (".TL")
    Element &words(const Words &table);        // code letters printed as words
    Element &numberFillerRows(bool on = true); // running number: filler rows are numbered too

    // Lines and boxes.
    Element &pen(qreal mm);              // line width; 0 = no border (boxes)
    Element &fill(const QColor &colour); // box background

    Element &setVisible(bool visible);
    Element &hide() { return setVisible(false); }
    // Replaces the text: a label's text; any other text element becomes a label with it.
    Element &setText(const QString &text);

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    const QString &text() const { return m_text; } // label text, field name, page format
    QRectF rect() const { return m_rect; }
    const Font &fontSpec() const { return m_font; }
    Qt::Alignment alignment() const { return m_alignment; }
    bool isVisible() const { return m_visible; }
    bool wraps() const { return m_wrap; }
    bool shrinks() const { return m_shrink; }
    bool numbersFillerRows() const { return m_numberFillers; }
    const QString &maskText() const { return m_mask; }
    const QString &prefixText() const { return m_prefix; }
    const QString &suffixText() const { return m_suffix; }
    const Words *wordTable() const { return m_words.get(); }
    qreal penWidth() const { return m_pen; }
    QColor fillColour() const { return m_fill; }
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    bool isText() const;

private:
    Kind m_kind;
    bool m_visible = true;
    bool m_wrap = false;
    bool m_shrink = false;
    bool m_numberFillers = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    Font m_font;
    qreal m_pen = 0.2;
    QRectF m_rect;
    QString m_name;
    QString m_text;
    QString m_mask;
    QString m_prefix;
    QString m_suffix;
    std::shared_ptr<const Words> m_words;
    QColor m_fill;
    QImage m_image;
};

Element label(const QString &text);
Element field(const QString &fieldName);
// The logo and other pictures: BMP, PNG or JPEG bytes; bytes that are no picture print nothing.
Element picture(const QByteArray &bytes);
Element picture(const QImage &image);
Element line(qreal x1, qreal y1, qreal x2, qreal y2);
Element hline(qreal x, qreal y, qreal length);
Element vline(qreal x, qreal y, qreal length);
Element box(qreal x, qreal y, qreal width, qreal height);
// A horizontal rule as wide as the place it is given (BandWriter::line).
Element rule();
Element rowNumber();
Element sum(const QString &fieldName);
Element pageNumber(const QString &format = QStringLiteral("%1"));
Element printDate();

} // namespace report
