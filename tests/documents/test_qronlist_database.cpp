/*
 * Feeds QRONLIST from a QueryRowSource running the list screen's statement in the test's open
 * transaction, with the TAŞINIR column filled per row by a beforePrint hook that queries ISTEK.
 * Rows are inserted but never committed, so the report can only see them through the caller's
 * transaction.
 */
#include "documents/qronlist.h"
#include "report/bandprint.h"
#include "report/queryrowsource.h"

#include "db/query.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace report;
using documents::QRONLIST;

namespace {

// The list screen's statement with its "Durum" filter and date order.
const QString kListSql =
    QStringLiteral("SELECT KAYNO,SAYI,TARIH,ISTAN,YAKMAL,ISTUR,ISSEK,BIRIM,DRM FROM ONAY O "
                   "LEFT JOIN BIRIM B ON(B.BKOD=O.BKOD) WHERE DRM=:DRM ORDER BY TARIH DESC");

// Fixes ISTUR M, ISSEK T and unit 01 for every file; yakmal may be a null QVariant.
void insertFile(db::Transaction &transaction, int kayno, const QDate &date, const QString &sayi,
                const QString &istan, const QVariant &yakmal, const QString &drm)
{
    db::exec(transaction,
             QStringLiteral("INSERT INTO ONAY(KAYNO,TARIH,SAYI,ISTAN,YAKMAL,ISTUR,ISSEK,BKOD,DRM) "
                            "VALUES(:K,:T,:S,:I,:Y,'M','T','01',:D)"),
             {{QStringLiteral("K"), kayno},
              {QStringLiteral("T"), date},
              {QStringLiteral("S"), sayi},
              {QStringLiteral("I"), istan},
              {QStringLiteral("Y"), yakmal},
              {QStringLiteral("D"), drm}});
}

TEST(DocumentsQronlistDatabase, PrintsTheFilteredFilesInTheScreensOrderFromTheCallersTransaction)
{
    testsupport::TestDatabase t;
    db::Transaction &transaction = t.transaction();
    // Written and not committed: the print runs in the caller's transaction and sees them.
    insertFile(transaction, 1, QDate(2025, 3, 1), QStringLiteral("101"),
               QStringLiteral("Kırtasiye alımı"), 12500.0, QStringLiteral("D"));
    insertFile(transaction, 2, QDate(2025, 4, 15), QStringLiteral("102"),
               QStringLiteral("Bilgisayar onarımı"), QVariant(), QStringLiteral("D"));
    insertFile(transaction, 3, QDate(2025, 5, 20), QStringLiteral("103"),
               QStringLiteral("Sonuçlanan iş"), 100.0, QStringLiteral("S"));
    // SKAYNO 2 marks file 2 as passed on, so its row gets the X.
    db::exec(transaction,
             QStringLiteral("INSERT INTO ISTEK(KAYNO,SKAYNO) VALUES(1,2)")); // file 2 passed on

    // Filtering on DRM D drops file 3, leaving files 1 and 2.
    auto rows = std::make_shared<QueryRowSource>(
        transaction, kListSql, QVariantMap{{QStringLiteral("DRM"), QStringLiteral("D")}});
    Report report = QRONLIST(rows, QDate(2025, 6, 30));
    // "TAŞINIR" is the list's calculated column: its own statement per row.
    db::Query passed(transaction, QStringLiteral("SELECT SKAYNO FROM ISTEK WHERE SKAYNO=:KN"));
    // For each row the KAYNO is bound and the query reopened; any row found sets TSNR to X.
    // Closing it afterwards lets the next row reopen the same query.
    report.detail().beforePrint([&passed](BandPrint &print) {
        passed.bind(QStringLiteral("KN"), print.value(QStringLiteral("KAYNO")));
        passed.open();
        print.setValue(QStringLiteral("TSNR"), passed.eof() ? QString() : QStringLiteral("X"));
        passed.close();
    });

    // Ten lines: the title and two heading lines, three lines for each of the two files because
    // the name of unit 01 wraps twice, then one closing line. TARIH DESC puts file 2 first, and
    // its null YAKMAL prints nothing before Toplam Fiy.
    const QStringList lines = report.layout().pageText(0).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.mid(3, 6),
              (QStringList{QStringLiteral("102 15.04.2025 Destek Bilgisayar onarımı Toplam Fiy "
                                          "Mal Alımı Devam E. X"),
                           QStringLiteral("Hizmetleri"), QStringLiteral("Müdürlüğü"),
                           QStringLiteral("101 01.03.2025 Destek Kırtasiye alımı 12.500,00 Toplam "
                                          "Fiy Mal Alımı Devam E."),
                           QStringLiteral("Hizmetleri"), QStringLiteral("Müdürlüğü")}));
}

TEST(DocumentsQronlistDatabase, AnEmptyListPrintsItsHeader)
{
    testsupport::TestDatabase t;
    // A query that returns no rows still yields one page starting with the title.
    auto rows = std::make_shared<QueryRowSource>(
        t.transaction(), kListSql, QVariantMap{{QStringLiteral("DRM"), QStringLiteral("D")}});
    const Document document = QRONLIST(rows, QDate(2025, 6, 30)).layout();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_TRUE(
        document.pageText(0).startsWith(QStringLiteral("DOĞRUDAN TEMİN ONAY LİSTESİ 30.06.2025")));
}

} // namespace
