#pragma once

#include "report/band.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace report {

// The pieces every official document shares.

// The header block: the institution's logo (TANIM.LOGO) at the left, the heading
// (TANIM.BASLIK1) centred with one printed line per line of its text, "Kayıt No :" and the
// file number at the right. Its elements are named "LOGO", "BASLIK1" and "KAYITNO".
struct HeaderBlock
{
    QByteArray logo; // BMP, PNG or JPEG bytes; empty or unreadable: no logo
    QString heading;
    QString fileNumber;
};
constexpr qreal kHeaderBlockHeight = 25; // mm; a longer heading grows the band
// Adds the block at `top` across `width` mm and returns the mm below it.
qreal addHeaderBlock(Band &band, qreal width, const HeaderBlock &block, qreal top = 0);

// Rows of "label : value" as the forms list them, from `top` (mm): the label at the left in
// `labelWidth`, the value after a colon up to `width`. A long value wraps and pushes the rows
// below it down. A value may be named, to be set by name later. Returns the mm below the rows.
struct LabelValue
{
    QString label;
    QString value;
    QString name = {};
};
qreal addLabelValues(Band &band, qreal top, qreal labelWidth, qreal width,
                     const std::vector<LabelValue> &rows, const Font &font = {});

// The reference number: the prefix AYAR.SAYI immediately followed by ONAY.SAYI.
QString referenceNumber(const QString &prefix, const QString &number);
// Dates as printed: dd.MM.yyyy; empty for no date.
QString dateText(const QDate &date);
// Money in sentences and labels: '#,0.00' ("12.500,00").
QString moneyText(double amount);
// Money with the currency glued on: "12.500,00.TL".
QString moneyTL(double amount);

// A signature block: the name, the deputy title on its own line when there is one, then the
// title (an empty name leaves its line blank). Use as the text of a label:
//   band.add(signature(name, deputy, title).named(u"IMZA"_s).at(120, 40, 60));
QString signatureText(const QString &name, const QString &deputy, const QString &title);
Element signature(const QString &name, const QString &deputy, const QString &title);

// The small line naming the software's maker, in 8 points, at the end of a document.
QString makerText();
Element makerLine();

} // namespace report
