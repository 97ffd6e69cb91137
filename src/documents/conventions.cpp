/*
 * Writes the document parts that templates share as BandWriter rows and formats dates and money
 * through core's formatters. Headers, label rows and signatures are built from label, picture and
 * gap elements.
 */
#include "documents/conventions.h"

#include "core/dates.h"
#include "core/format.h"

#include <QStringList>

namespace documents {

using namespace report;

void headerBlock(BandWriter &writer, const HeaderBlock &block)
{
    constexpr qreal numberLabelWidth = 20;
    constexpr qreal numberWidth = 25;
    // The heading stays centred on the page: the same room on both sides.
    constexpr qreal side = numberLabelWidth + numberWidth + 2;
    writer.row({
        cell(picture(block.logo).named(QStringLiteral("LOGO")).height(kHeaderBlockHeight),
             kHeaderBlockHeight),
        gap(side - kHeaderBlockHeight),
        cell(label(block.heading)
                 .named(QStringLiteral("BASLIK1"))
                 .height(kHeaderBlockHeight)
                 .size(11)
                 .bold()
                 .centre()
                 .wrap()),
        gap(side - numberLabelWidth - numberWidth),
        cell(label(QStringLiteral("Kayıt No :")).size(9), numberLabelWidth),
        cell(label(block.fileNumber).named(QStringLiteral("KAYITNO")).size(9), numberWidth),
    });
}

void labelValues(BandWriter &writer, qreal labelWidth, const std::vector<LabelValue> &rows,
                 const Font &font)
{
    constexpr qreal colon = 3;
    // Each row gives the label labelWidth minus 3 mm (27 mm for 30), the colon 3 mm and the value
    // the rest, then adds 0.5 mm of space.
    for (const LabelValue &row : rows) {
        Element value = label(row.value).font(font).wrap();
        // Only named values can be found later by name.
        if (!row.name.isEmpty())
            value.named(row.name);
        writer
            .row({cell(label(row.label).font(font), labelWidth - colon),
                  cell(label(QStringLiteral(":")).font(font), colon), cell(value)})
            .space(0.5);
    }
}

QString referenceNumber(const QString &prefix, const QString &number)
{
    return prefix + number;
}

QString dateText(const QDate &date)
{
    return core::formatDate(date);
}

QString moneyText(double amount)
{
    return core::formatMoney(amount);
}

QString moneyTL(double amount)
{
    // The currency is appended with no space: 12500 gives "12.500,00.TL".
    return moneyText(amount) + QStringLiteral(".TL");
}

QString signatureText(const QString &name, const QString &deputy, const QString &title)
{
    // The name line is kept even when empty; only an empty deputy drops its line, so ("A", "",
    // "B") gives "A\nB".
    QStringList lines{name};
    if (!deputy.isEmpty())
        lines.append(deputy);
    lines.append(title);
    return lines.join(QLatin1Char('\n'));
}

Element signature(const QString &name, const QString &deputy, const QString &title)
{
    return label(signatureText(name, deputy, title)).centre();
}

} // namespace documents
