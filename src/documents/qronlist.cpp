/*
 * Builds the QRONLIST report on a portrait page with 10 mm margins. The page header holds the
 * title, the print date and the table's column headings, which repeat on each page. Each column's
 * field formatting goes into the detail band, and the summary band gets the maker line after the
 * last row. Code letters are mapped through core's code tables.
 */
#include "documents/qronlist.h"

#include "report/bandwriter.h"
#include "report/makerline.h"

#include "core/codeletters.h"

namespace documents {

using namespace report;

Report QRONLIST(std::shared_ptr<RowSource> rows, const QDate &date)
{
    Report report(QStringLiteral("QRONLIST"), PageSetup::portrait({10, 10, 10, 10}));
    report.setRowSource(std::move(rows));
    report.setDate(date);

    // Every page: the title, the date of printing at its right, the column headings.
    BandWriter page(report.pageHeader(), report.contentWidth());
    // The 30 mm gap on the left matches the 30 mm date cell on the right, so the title stays
    // centred on the page.
    page.row({gap(30),
              cell(label(QStringLiteral("DOĞRUDAN TEMİN ONAY LİSTESİ"))
                       .named(QStringLiteral("BASLIK"))
                       .height(8)
                       .size(13)
                       .bold()
                       .centre()),
              cell(printDate().named(QStringLiteral("TARIH")).size(9).right(), 30)})
        .space(3);
    // The headings use 7.5-point bold and the cells 8-point text.
    TableLayout table;
    table.headingHeight = 8;
    table.headingFont = Font{7.5, true};
    table.cellFont = Font{8};
    // Column widths are in mm; the fixed ones add up to 147 mm, and TANIM is given 0.
    page.table(
        report.detail(),
        {
            {QStringLiteral("SAYI"), 12, field(QStringLiteral("SAYI"))},
            {QStringLiteral("TARİH"), 18, field(QStringLiteral("TARIH")).centre()},
            {QStringLiteral("BİRİMİ"), 25, field(QStringLiteral("BIRIM")).wrap()},
            {QStringLiteral("TANIM"), 0, field(QStringLiteral("ISTAN")).wrap()},
            {QStringLiteral("YAKLAŞIK MALİYETİ"), 22,
             field(QStringLiteral("YAKMAL")).mask(QStringLiteral("#,0.00")).right()},
            {QStringLiteral("ŞEKLİ"), 18,
             field(QStringLiteral("ISSEK"))
                 .words(core::codeTable(QStringLiteral("ONAY.ISSEK/LISTE")))},
            {QStringLiteral("TÜRÜ"), 21,
             field(QStringLiteral("ISTUR"))
                 .words(core::codeTable(QStringLiteral("ONAY.ISTUR")))
                 .wrap()},
            {QStringLiteral("DURUMU"), 16,
             field(QStringLiteral("DRM")).words(core::codeTable(QStringLiteral("ONAY.DRM/LISTE")))},
            {QStringLiteral("TAŞINIR"), 15, field(QStringLiteral("TSNR")).centre()},
        },
        table);

    // After the last file: the maker line.
    BandWriter(report.summary(), report.contentWidth()).space(2).line(makerLine());
    return report;
}

} // namespace documents
