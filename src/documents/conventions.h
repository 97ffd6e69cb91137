#pragma once

#include "report/bandwriter.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// The conventions every official document shares: the header block, the reference number,
// dates, money, "label : value" rows and signature blocks. Templates write them with a
// report::BandWriter, in the order the document reads.
namespace documents {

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
void headerBlock(report::BandWriter &writer, const HeaderBlock &block);

// Rows of "label : value" as the forms list them: the label in `labelWidth` mm, a colon, the
// value up to the end of the line. A long value wraps and pushes the rows below it down. A
// value may be named, to be set by name later (Report::setText, Report::fillLabels).
struct LabelValue
{
    QString label;
    QString value;
    QString name = {};
};
void labelValues(report::BandWriter &writer, qreal labelWidth, const std::vector<LabelValue> &rows,
                 const report::Font &font = {});

// The reference number: the prefix AYAR.SAYI immediately followed by ONAY.SAYI.
QString referenceNumber(const QString &prefix, const QString &number);
// Dates as printed: dd.MM.yyyy; empty for no date.
QString dateText(const QDate &date);
// Money in sentences and labels: '#,0.00' ("12.500,00").
QString moneyText(double amount);
// Money with the currency glued on: "12.500,00.TL".
QString moneyTL(double amount);

// A signature block: the name, the deputy title on its own line when there is one, then the
// title (an empty name leaves its line blank), centred in its place. With a deputy line the
// title and everything written below the block move one line down. Blocks side by side:
//   writer.row({cell(signature(tlpyet, {}, tlpunv)), cell(signature(onadsoy, vekil, ongor))});
QString signatureText(const QString &name, const QString &deputy, const QString &title);
report::Element signature(const QString &name, const QString &deputy, const QString &title);

} // namespace documents
