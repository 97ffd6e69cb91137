/*
 * Builds the pieces the official documents share from Element factories. The header block and the
 * label-value rows are added straight to a Band at mm positions, and each returns the mm below it.
 * The text helpers format numbers, dates, signatures and the maker line for use in labels.
 */
#include "report/documentparts.h"

#include "report/textmetrics.h"

#include "core/dates.h"
#include "core/format.h"

#include <QStringList>

namespace report {

qreal addHeaderBlock(Band &band, qreal width, const HeaderBlock &block, qreal top)
{
    constexpr qreal logoSize = kHeaderBlockHeight;
    constexpr qreal numberWidth = 45;
    band.add(picture(block.logo).named(QStringLiteral("LOGO")).at(0, top, logoSize, logoSize));
    // The heading keeps this margin on both sides, 47 mm with these sizes, so it stays centred on
    // the width even though the logo is narrower than the number column.
    const qreal side = std::max(logoSize, numberWidth) + 2;
    band.add(label(block.heading)
                 .named(QStringLiteral("BASLIK1"))
                 .at(side, top, width - 2 * side, kHeaderBlockHeight)
                 .size(11)
                 .bold()
                 .centre()
                 .wrap());
    // The number column takes the last 45 mm: 20 for the caption and 25 for the number.
    band.add(label(QStringLiteral("Kayıt No :")).at(width - numberWidth, top, 20).size(9));
    band.add(label(block.fileNumber)
                 .named(QStringLiteral("KAYITNO"))
                 .at(width - numberWidth + 20, top, numberWidth - 20)
                 .size(9));
    return top + kHeaderBlockHeight;
}

qreal addLabelValues(Band &band, qreal top, qreal labelWidth, qreal width,
                     const std::vector<LabelValue> &rows, const Font &font)
{
    // Each row moves down by one line of the font plus 0.5 mm. A wrapped value grows only at
    // layout time, so y here never counts its extra lines.
    const qreal lineHeight = toMm(TextMetrics::of(font).lineHeight()) + 0.5;
    const qreal colon = 3;
    qreal y = top;
    for (const LabelValue &row : rows) {
        // The label ends 3 mm before labelWidth, and the colon gets its own 3 mm cell there, so
        // the colons line up in a column.
        band.add(label(row.label).at(0, y, labelWidth - colon).font(font));
        band.add(label(QStringLiteral(":")).at(labelWidth - colon, y, colon).font(font));
        Element &value =
            band.add(label(row.value).at(labelWidth, y, width - labelWidth).font(font).wrap());
        if (!row.name.isEmpty())
            value.named(row.name);
        y += lineHeight;
    }
    return y;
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
    return moneyText(amount) + QStringLiteral(".TL");
}

QString signatureText(const QString &name, const QString &deputy, const QString &title)
{
    // The name's line is kept even when the name is empty; only an empty deputy drops its line.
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

QString makerText()
{
    return QStringLiteral("KORVELIKA Satın Alma ve Taşınır Programı - TAVO Yazılım - "
                          "www.tavoyazilim.com.tr");
}

Element makerLine()
{
    return label(makerText()).named(QStringLiteral("MAKER")).size(8);
}

} // namespace report
