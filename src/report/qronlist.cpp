/*
 * Builds the QRONLIST report on portrait A4 with 10 mm margins. The page header holds the centred
 * title, the print date at the right and the headings of a nine-column table. The detail band
 * prints one table row per record, and the summary ends with the maker line. The three word tables
 * turn the list screen's code letters into words.
 */
#include "report/qronlist.h"

#include "report/documentparts.h"
#include "report/table.h"

namespace report {

namespace {

// The words of the list screen for its code letters.
const Words kSekilWords{{QStringLiteral("T"), QStringLiteral("Toplam Fiy")},
                        {QStringLiteral("M"), QStringLiteral("Mlz.Fiyatı")}};
const Words kTurWords{{QStringLiteral("M"), QStringLiteral("Mal Alımı")},
                      {QStringLiteral("Y"), QStringLiteral("Yapım İşi")},
                      {QStringLiteral("H"), QStringLiteral("Hizmet Alımı")},
                      {QStringLiteral("D"), QStringLiteral("Danışmanlık")}};
const Words kDurumWords{{QStringLiteral("D"), QStringLiteral("Devam E.")},
                        {QStringLiteral("S"), QStringLiteral("Son.")}};

} // namespace

Report QRONLIST(std::shared_ptr<RowSource> rows, const QDate &date)
{
    Report report(QStringLiteral("QRONLIST"), PageSetup::portrait({10, 10, 10, 10}));
    report.setRowSource(std::move(rows));
    report.setDate(date);
    const qreal width = report.contentWidth();

    Band &header = report.pageHeader();
    header.add(label(QStringLiteral("DOĞRUDAN TEMİN ONAY LİSTESİ"))
                   .named(QStringLiteral("BASLIK"))
                   .at(0, 0, width, 8)
                   .size(13)
                   .bold()
                   .centre());
    // The date takes the last 30 of the width, right aligned, 1 below the title's top.
    header.add(printDate().named(QStringLiteral("TARIH")).at(width - 30, 1, 30).size(9).right());

    TableLayout table;
    // The headings start at 11, just below the title's height of 8.
    table.headingTop = 11;
    table.headingHeight = 8;
    table.rowHeight = 5;
    table.headingFont = Font{7.5, true};
    table.cellFont = Font{8};
    // The nine column widths add up to 190, which is the 210 mm of portrait A4 less the two 10 mm
    // side margins. ŞEKLİ, TÜRÜ and DURUMU print their code letters through the word tables, and
    // YAKMAL uses the mask #,0.00. BIRIM, ISTAN and ISTUR wrap within their columns.
    addTable(
        header, report.detail(),
        {
            {QStringLiteral("SAYI"), 12, field(QStringLiteral("SAYI"))},
            {QStringLiteral("TARİH"), 18, field(QStringLiteral("TARIH")).centre()},
            {QStringLiteral("BİRİMİ"), 25, field(QStringLiteral("BIRIM")).wrap()},
            {QStringLiteral("TANIM"), 43, field(QStringLiteral("ISTAN")).wrap()},
            {QStringLiteral("YAKLAŞIK MALİYETİ"), 22,
             field(QStringLiteral("YAKMAL")).mask(QStringLiteral("#,0.00")).right()},
            {QStringLiteral("ŞEKLİ"), 18, field(QStringLiteral("ISSEK")).words(kSekilWords)},
            {QStringLiteral("TÜRÜ"), 21, field(QStringLiteral("ISTUR")).words(kTurWords).wrap()},
            {QStringLiteral("DURUMU"), 16, field(QStringLiteral("DRM")).words(kDurumWords)},
            {QStringLiteral("TAŞINIR"), 15, field(QStringLiteral("TSNR")).centre()},
        },
        table);

    // The summary prints once, after the last row, so the maker line ends the list.
    report.summary().add(makerLine().at(0, 2, width));
    return report;
}

} // namespace report
