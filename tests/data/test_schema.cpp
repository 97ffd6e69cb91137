// The yearly database's tables, columns, types and generators as the program expects them.

#include "support/test_database.h"

#include "db/dberror.h"
#include "db/query.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Every table of the yearly database with its columns, written as in the DDL.
// BLOB TEXT = BLOB SUB_TYPE TEXT, BLOB = binary blob.
const char *const kExpectedTables[] = {
    "TANIM: KURUM VARCHAR(30), SUBE1 VARCHAR(30), IYET VARCHAR(22), IUNV VARCHAR(22), "
    "ILKOD VARCHAR(2), ILCEKD VARCHAR(5), RNK VARCHAR(1), ONIZ VARCHAR(1), VER VARCHAR(10), "
    "IHLIDR VARCHAR(30), EMAIL VARCHAR(60), MTUR VARCHAR(1), KBAS VARCHAR(22), "
    "KBUNV VARCHAR(22), UYE1 VARCHAR(22), UYE2 VARCHAR(22), UYE3 VARCHAR(22), "
    "UYE4 VARCHAR(22), UNV1 VARCHAR(22), UNV2 VARCHAR(22), UNV3 VARCHAR(22), UNV4 VARCHAR(22), "
    "UYEDUR VARCHAR(1), GOR1 VARCHAR(22), GOR2 VARCHAR(22), GOR3 VARCHAR(22), GOR4 VARCHAR(22), "
    "GOR5 VARCHAR(22), GOR6 VARCHAR(22), GUNV1 VARCHAR(22), GUNV2 VARCHAR(22), "
    "GUNV3 VARCHAR(22), GUNV4 VARCHAR(22), GUNV5 VARCHAR(22), GUNV6 VARCHAR(22), "
    "TL1 DOUBLE PRECISION, TL2 DOUBLE PRECISION, MAKAM VARCHAR(30), SAYI VARCHAR(20), "
    "YMAKT VARCHAR(1), MUHKOD VARCHAR(10), SAYKOD VARCHAR(10), KKOD VARCHAR(14), "
    "BASLIK1 BLOB TEXT, LOGO BLOB, FTIP VARCHAR(1), UDUR VARCHAR(1), EKKOD VARCHAR(3), "
    "AKBKOD VARCHAR(6), AKAKOD VARCHAR(6), AMKOD VARCHAR(6)",
    "USERS: HNO SMALLINT, USR VARCHAR(10), PSSWD VARCHAR(5), ACIK VARCHAR(30), "
    "ACIK1 VARCHAR(30), OZEL VARCHAR(6)",
    "RIGHTS: HNO SMALLINT, KOD SMALLINT, G VARCHAR(1), K VARCHAR(1), D VARCHAR(1), S VARCHAR(1)",
    "IZLEM: TARIH DATE, SAAT TIME, USR VARCHAR(10), ADSOY VARCHAR(30), ACIK VARCHAR(150), "
    "BOLUM VARCHAR(10), TUR VARCHAR(1), KAYNO1 INTEGER, KAYNO2 INTEGER",
    "IL: ILKOD VARCHAR(2), ILADI VARCHAR(30)",
    "ILCE: ILCEKOD VARCHAR(5), ILCE VARCHAR(20), ILKOD VARCHAR(2)",
    "BIRIM: BKOD VARCHAR(6), BIRIM VARCHAR(50), HADSOY VARCHAR(25), HGOR VARCHAR(25), "
    "DADSOY VARCHAR(25), DGOR VARCHAR(25), MKOD VARCHAR(6), MUHASEBE VARCHAR(30), "
    "MYADSOY VARCHAR(25), MYGOR VARCHAR(25), KKYET VARCHAR(25), KKGOR VARCHAR(25), "
    "KBAS VARCHAR(22), KBUNV VARCHAR(22), UYE1 VARCHAR(22), UNV1 VARCHAR(22), "
    "UYE2 VARCHAR(22), UNV2 VARCHAR(22), UYE3 VARCHAR(22), UNV3 VARCHAR(22), "
    "UYE4 VARCHAR(22), UNV4 VARCHAR(22), GOR1 VARCHAR(22), GOR2 VARCHAR(22), "
    "GOR3 VARCHAR(22), GOR4 VARCHAR(22), GOR5 VARCHAR(22), GOR6 VARCHAR(22), "
    "GUNV1 VARCHAR(22), GUNV2 VARCHAR(22), GUNV3 VARCHAR(22), GUNV4 VARCHAR(22), "
    "GUNV5 VARCHAR(22), GUNV6 VARCHAR(22)",
    "BIRDET: BDKOD INTEGER, BIRDET VARCHAR(50), BKOD VARCHAR(6)",
    "STOK: SKOD VARCHAR(10), STOKADI VARCHAR(40), GKOD INTEGER, TUR VARCHAR(1), "
    "OLCU VARCHAR(6), HKOD VARCHAR(18)",
    "GRUP: GKOD INTEGER, GRUP VARCHAR(30)",
    "OLCU: OLCU VARCHAR(6)",
    "FIRMA: FKOD INTEGER, FIRMA VARCHAR(50), TUR VARCHAR(1), YETKILI VARCHAR(30), "
    "VERDA VARCHAR(10), VERNO VARCHAR(12), TCKNO VARCHAR(15), ADRES VARCHAR(60), "
    "ILKOD VARCHAR(2), ILCEKOD VARCHAR(5), TEL1 VARCHAR(12), TEL2 VARCHAR(12), "
    "FTKOD SMALLINT, BANKA VARCHAR(25), SUBE VARCHAR(15), BANHES VARCHAR(35)",
    "FAAL: FTKOD SMALLINT, FAAL VARCHAR(30)",
    "HPLAN: HKOD VARCHAR(18), ACIK VARCHAR(75), KDV DOUBLE PRECISION, TUR VARCHAR(1)",
    "USUL: MADDE VARCHAR(10), ACIK VARCHAR(40)",
    "TEKNOT: EKLER VARCHAR(100), BAS VARCHAR(50), NOTLAR BLOB TEXT",
    "ACKSAB: SABNO SMALLINT, ACIK VARCHAR(30), NOTLAR BLOB TEXT",
    "ONAY: KAYNO INTEGER, TARIH DATE, SAYI VARCHAR(30), ISTAN VARCHAR(50), ISNIT VARCHAR(50), "
    "ISMIK SMALLINT, ISTUR VARCHAR(1), ISSEK VARCHAR(1), MADDE VARCHAR(10), "
    "IHLIDR VARCHAR(30), YAKMAL DOUBLE PRECISION, ODENEK DOUBLE PRECISION, "
    "BUTKAYNO1 INTEGER, BKOD VARCHAR(6), DRM VARCHAR(1), SART VARCHAR(1), SOZ VARCHAR(1), "
    "YMTAR DATE, YMTUR VARCHAR(1)",
    "ONDET: KAYNO INTEGER, PROJENO VARCHAR(10), ACIK BLOB TEXT, GORSAY VARCHAR(10), "
    "GORTAR VARCHAR(10), GORACK VARCHAR(60), ONADSOY VARCHAR(22), ONGOR VARCHAR(22), "
    "TEKYET VARCHAR(25), TEKUNV VARCHAR(25), TLPYET VARCHAR(25), TLPUNV VARCHAR(25), "
    "UYE1 VARCHAR(22), UYE2 VARCHAR(22), UYE3 VARCHAR(22), UNV1 VARCHAR(22), "
    "UNV2 VARCHAR(22), UNV3 VARCHAR(22), GOR1 VARCHAR(22), GOR2 VARCHAR(22), "
    "GOR3 VARCHAR(22), GOR4 VARCHAR(22), GOR5 VARCHAR(22), GOR6 VARCHAR(22), "
    "GUNV1 VARCHAR(22), GUNV2 VARCHAR(22), GUNV3 VARCHAR(22), GUNV4 VARCHAR(22), "
    "GUNV5 VARCHAR(22), GUNV6 VARCHAR(22), KBAS VARCHAR(22), KBUNV VARCHAR(22), "
    "UYE4 VARCHAR(22), UNV4 VARCHAR(22), AVANS VARCHAR(50), ILAN VARCHAR(50), "
    "FARK VARCHAR(50), ONYET VARCHAR(10), SATBED DOUBLE PRECISION",
    "MALZEME: KAYNO INTEGER, HARNO SMALLINT, SKOD VARCHAR(10), MIKTAR DOUBLE PRECISION, "
    "OLCU VARCHAR(6), BKOD VARCHAR(6), YAKMAL DOUBLE PRECISION, FIYAT DOUBLE PRECISION",
    "TEKFIR: KAYNO INTEGER, FKOD INTEGER",
    "TEKLIF: KAYNO INTEGER, FKOD INTEGER, HARNO SMALLINT, SKOD VARCHAR(10), "
    "YM DOUBLE PRECISION, TEKLIF DOUBLE PRECISION",
    "DEGER: KAYNO INTEGER, FKOD INTEGER, HARNO SMALLINT, SKOD VARCHAR(10), "
    "TEKLIF DOUBLE PRECISION",
    "DEGFIR: KAYNO INTEGER, FKOD INTEGER, FATNO VARCHAR(10), FATTAR DATE, SOZTAR DATE, "
    "TESTAR DATE, KARTAR DATE, KARNO VARCHAR(15), NOTLAR BLOB TEXT",
    "SIPARIS: KAYNO INTEGER, FKOD INTEGER, NOTLAR BLOB TEXT",
    "SIPMLZ: KAYNO INTEGER, HARNO SMALLINT, TARIH DATE, SKOD VARCHAR(10), "
    "MIKTAR DOUBLE PRECISION, OLCU VARCHAR(6), FIYAT DOUBLE PRECISION, BKOD VARCHAR(6), "
    "TALEP VARCHAR(22), TGOR VARCHAR(22), ONAY VARCHAR(22), OGOR VARCHAR(22), "
    "ACIK VARCHAR(100)",
    "TISLEM: KAYNO INTEGER, FISNO INTEGER, TUR VARCHAR(1), TARIH DATE, "
    "TUTAR DOUBLE PRECISION, ILKOD VARCHAR(2), ILCEKD VARCHAR(5), BKOD VARCHAR(6), "
    "AKOD VARCHAR(2), MKOD VARCHAR(6), MKTAR DATE, MKSAY VARCHAR(20), BELTAR DATE, "
    "BELSAY VARCHAR(25), CESKOD SMALLINT, KURKOD INTEGER, VERBDKOD INTEGER, "
    "VERADSOY VARCHAR(25), VERTCKNO VARCHAR(15), VERACK VARCHAR(25), TKADSOY VARCHAR(25), "
    "TKGOR VARCHAR(25), TESADSOY VARCHAR(25), TESGOR VARCHAR(25), GBKOD VARCHAR(6), "
    "GAKOD VARCHAR(2), GMKOD VARCHAR(6), KDV DOUBLE PRECISION, ILGNO INTEGER, MKAYNO INTEGER",
    "TASHAR: KAYNO INTEGER, HARNO INTEGER, HESKOD VARCHAR(18), SICIL INTEGER, OLCU VARCHAR(6), "
    "MIKTAR DOUBLE PRECISION, BFIYAT DOUBLE PRECISION, KDVOR DOUBLE PRECISION, "
    "KDV DOUBLE PRECISION",
    "ISTEK: KAYNO INTEGER, FISNO INTEGER, TARIH DATE, BKOD VARCHAR(6), AKOD VARCHAR(2), "
    "BADSOY VARCHAR(25), BGOR VARCHAR(25), TKADSOY VARCHAR(25), TKGOR VARCHAR(25), "
    "TKAYNO INTEGER, ACIK VARCHAR(50), SKAYNO INTEGER, FKOD INTEGER",
    "ISHAR: KAYNO INTEGER, HARNO INTEGER, HESKOD VARCHAR(18), OLCU VARCHAR(6), "
    "TMIKTAR DOUBLE PRECISION, KMIKTAR DOUBLE PRECISION, SFIYAT NUMERIC(18,4)",
    "GECFIS: USRNO INTEGER, HARNO INTEGER, HESKOD VARCHAR(18), ACIK VARCHAR(75), "
    "SICIL INTEGER, OLCU VARCHAR(8), MIKTAR DOUBLE PRECISION, BFIYAT DOUBLE PRECISION, "
    "TOPLAM DOUBLE PRECISION, OZELLIK VARCHAR(100)",
    "AMBAR: AKOD VARCHAR(2), AMBAR VARCHAR(50), AADSOY VARCHAR(25), AGOR VARCHAR(25)",
    "CESIT: CESKOD SMALLINT, TUR VARCHAR(1), CESIT VARCHAR(15)",
    "ZIMHAR: SICIL INTEGER, HESKOD VARCHAR(18), MIKTAR DOUBLE PRECISION",
    "DUSUM: KAYNO INTEGER",
    "GIDBUT: KKOD VARCHAR(11), FKOD VARCHAR(11), FTIP VARCHAR(1), EKOD VARCHAR(9), "
    "ODENEK DOUBLE PRECISION, KAYNO INTEGER",
    "EKNKOD: EKOD VARCHAR(9), ACIK VARCHAR(100)",
    "FNKKOD: FKOD VARCHAR(11), ACIK VARCHAR(100)",
};

// Generators a new database must have. EveryGeneratorAdvancesByOne draws from each of them.
const char *const kGenerators[] = {"GEN_SKOD",    "GEN_BDKOD",  "GEN_ONKAYNO", "GEN_SKAYNO",
                                   "GEN_TKAYNO",  "GEN_TFISNO", "GEN_THARNO",  "GEN_SICIL",
                                   "GEN_ISKAYNO", "GEN_ISHARNO"};

// TABLE -> COLUMN -> type, from the list above.
QMap<QString, QMap<QString, QString>> expectedColumns()
{
    // Builds the expected TABLE -> COLUMN -> type map from kExpectedTables. In each entry, the
    // text before the colon is the table and the rest is a run of NAME TYPE items.
    QMap<QString, QMap<QString, QString>> tables;
    for (const char *entry : kExpectedTables) {
        const QString text = QString::fromUtf8(entry);
        const qsizetype colon = text.indexOf(u':');
        // operator[] adds the table's map on first use and returns a reference to it, so the
        // inserts below fill the map kept in tables.
        QMap<QString, QString> &columns = tables[text.left(colon)];
        // Split on commas that are not inside NUMERIC(18,4).
        static const QRegularExpression item(
            QStringLiteral("\\s*([A-Z0-9_]+) ([^,(]+(?:\\([0-9,]+\\))?)"));
        // Each match is a name of capitals, digits or underscores, one space, then the type up to
        // the next comma or opening parenthesis, plus an optional size in parentheses. For BASLIK1
        // BLOB TEXT the type is BLOB TEXT, because spaces don't end it. For SFIYAT NUMERIC(18,4)
        // it is NUMERIC(18,4).
        auto it = item.globalMatch(text.mid(colon + 1));
        while (it.hasNext()) {
            const auto m = it.next();
            // The type is trimmed so that a space before a comma can't make it differ from the
            // spelling typeText gives. A repeated column name would keep only its last type.
            columns.insert(m.captured(1), m.captured(2).trimmed());
        }
    }
    return tables;
}

// Spells the type of the query's current row the way kExpectedTables writes it. It works from the
// field type code, sub-type, scale, precision and character length.
QString typeText(const db::Query &q)
{
    const int type = q.field(u"FTYPE"_s).toInt();
    const int subType = q.field(u"FSUB"_s).toInt();
    switch (type) {
    case 7:
    case 8:
    case 16:
        // On the integer codes, a negative scale or a positive sub-type means an exact numeric,
        // written with the scale's sign flipped: precision 18 with scale -4 gives NUMERIC(18,4).
        if (q.field(u"FSCALE"_s).toInt() < 0 || subType > 0)
            return QStringLiteral("NUMERIC(%1,%2)")
                .arg(q.field(u"FPREC"_s).toInt())
                .arg(-q.field(u"FSCALE"_s).toInt());
        // With neither, the code alone picks the integer width.
        return type == 7   ? QStringLiteral("SMALLINT")
               : type == 8 ? QStringLiteral("INTEGER")
                           : QStringLiteral("BIGINT");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 12:
        return QStringLiteral("DATE");
    case 13:
        return QStringLiteral("TIME");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 37:
        // VARCHAR and CHAR show the length in characters, the unit the widths in the list are
        // written in.
        return QStringLiteral("VARCHAR(%1)").arg(q.field(u"FCHARLEN"_s).toInt());
    case 14:
        return QStringLiteral("CHAR(%1)").arg(q.field(u"FCHARLEN"_s).toInt());
    case 261:
        // Sub-type 1 is a text blob, spelled BLOB TEXT as in the list. Any other sub-type is a
        // plain BLOB.
        return subType == 1 ? QStringLiteral("BLOB TEXT") : QStringLiteral("BLOB");
    default:
        // An unmapped code comes out as TYPE followed by its number, so the mismatch message still
        // names it.
        return QStringLiteral("TYPE%1").arg(type);
    }
}

// Compares the columns the database really has with kExpectedTables in both directions. It also
// checks the character set and collation of the text columns.
TEST(Schema, EveryTableAndColumnHasItsTypeAndWidth)
{
    testsupport::TestDatabase t;
    // Each user column is joined to its domain for type data, and by left joins to its character
    // set and collation. The collation is the column's own if set, otherwise the domain's. The
    // WHERE clause drops system tables and views.
    db::Query q(t.transaction(),
                u"SELECT TRIM(RF.RDB$RELATION_NAME) TNAME, TRIM(RF.RDB$FIELD_NAME) CNAME, "
                "F.RDB$FIELD_TYPE FTYPE, F.RDB$FIELD_SUB_TYPE FSUB, F.RDB$FIELD_SCALE FSCALE, "
                "F.RDB$FIELD_PRECISION FPREC, F.RDB$CHARACTER_LENGTH FCHARLEN, "
                "TRIM(CS.RDB$CHARACTER_SET_NAME) CSNAME, TRIM(CO.RDB$COLLATION_NAME) CONAME "
                "FROM RDB$RELATION_FIELDS RF "
                "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME=RF.RDB$RELATION_NAME "
                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME=RF.RDB$FIELD_SOURCE "
                "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID=F.RDB$CHARACTER_SET_ID "
                "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID=F.RDB$CHARACTER_SET_ID "
                "AND CO.RDB$COLLATION_ID=COALESCE(RF.RDB$COLLATION_ID,F.RDB$COLLATION_ID) "
                "WHERE COALESCE(R.RDB$SYSTEM_FLAG,0)=0 AND R.RDB$VIEW_BLR IS NULL"_s);
    QMap<QString, QMap<QString, QString>> actual;
    for (q.open(); !q.eof(); q.next()) {
        const QString table = q.field(u"TNAME"_s).toString();
        const QString column = q.field(u"CNAME"_s).toString();
        // typeText reads the query's current row, so it has to run before next() moves on.
        actual[table].insert(column, typeText(q));
        const int type = q.field(u"FTYPE"_s).toInt();
        // Only VARCHAR columns and text blobs are checked for WIN1254 with the PXW_TURK collation.
        // Other types are skipped here.
        if (type == 37 || (type == 261 && q.field(u"FSUB"_s).toInt() == 1)) {
            EXPECT_EQ(q.field(u"CSNAME"_s).toString(), u"WIN1254"_s)
                << table.toStdString() << "." << column.toStdString();
            EXPECT_EQ(q.field(u"CONAME"_s).toString(), u"PXW_TURK"_s)
                << table.toStdString() << "." << column.toStdString();
        }
    }

    const auto expected = expectedColumns();
    // The two table sets must match exactly, so an extra or a missing table fails here before any
    // column is compared.
    EXPECT_EQ(QSet<QString>(actual.keyBegin(), actual.keyEnd()),
              QSet<QString>(expected.keyBegin(), expected.keyEnd()));
    for (auto table = expected.cbegin(); table != expected.cend(); ++table) {
        // value() gives an empty map for a table the database lacks, so each of that table's
        // columns then fails under its own name.
        const auto &have = actual.value(table.key());
        // A missing column compares as an empty string against its expected type.
        for (auto column = table->cbegin(); column != table->cend(); ++column)
            EXPECT_EQ(have.value(column.key()), column.value())
                << table.key().toStdString() << "." << column.key().toStdString();
        // The reverse pass catches columns that exist in the database but are not in the list.
        for (auto column = have.cbegin(); column != have.cend(); ++column)
            EXPECT_TRUE(table->contains(column.key()))
                << "unexpected column " << table.key().toStdString() << "."
                << column.key().toStdString();
    }
}

TEST(Schema, TheDatabaseDefaultCharacterSetIsWin1254)
{
    testsupport::TestDatabase t;
    // The database's default character set is checked apart from the per-column ones.
    EXPECT_EQ(
        db::scalar(t.transaction(), u"SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"_s)
            .toString(),
        u"WIN1254"_s);
}

TEST(Schema, TextSortsAndUpperCasesInTurkish)
{
    testsupport::TestDatabase t;
    QStringList names;
    // Districts of province 06 starting with B, Ç or E, in the order the server sorts them. By
    // plain code point the Ç names would sort after every E name; the expected list puts them
    // between B and E.
    db::Query q(t.transaction(),
                u"SELECT ILCE FROM ILCE WHERE ILKOD='06' AND (ILCE STARTING WITH 'B' OR "
                "ILCE STARTING WITH 'Ç' OR ILCE STARTING WITH 'E') ORDER BY ILCE"_s);
    for (q.open(); !q.eof(); q.next())
        names << q.field(0).toString();
    EXPECT_EQ(names, (QStringList{u"Bala"_s, u"Beypazarı"_s, u"Çamlıdere"_s, u"Çankaya"_s,
                                  u"Çubuk"_s, u"Elmadağ"_s, u"Etimesgut"_s, u"Evren"_s}));
    // Turkish upper-casing maps i to İ, so the stored name for code 35 must come back as İZMİR,
    // not IZMIR.
    EXPECT_EQ(
        db::scalar(t.transaction(), u"SELECT UPPER(ILADI) FROM IL WHERE ILKOD='35'"_s).toString(),
        u"İZMİR"_s);
    // Equality stays exact: a code differing only in case is another code.
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT COUNT(*) FROM OLCU WHERE OLCU='adet'"_s).toInt(),
              0);
}

TEST(Schema, EveryGeneratorAdvancesByOne)
{
    testsupport::TestDatabase t;
    for (const char *name : kGenerators) {
        // GEN_ID with a step of 1 advances the generator and returns its new value.
        const QString sql =
            u"SELECT GEN_ID(%1,1) YENINO FROM RDB$DATABASE"_s.arg(QString::fromLatin1(name));
        db::Query q(t.transaction(), sql);
        q.open();
        ASSERT_FALSE(q.eof()) << name;
        const qint64 first = q.field(u"YENINO"_s).toInt64();
        // Opening the query again runs GEN_ID a second time, so the value must have moved by
        // exactly one. A fresh generator gives 1, then 2.
        q.open();
        EXPECT_EQ(q.field(u"YENINO"_s).toInt64(), first + 1) << name;
        EXPECT_EQ(first, 1) << name << " starts at 1 in a new database";
    }
}

TEST(Schema, IdentifyingColumnsRefuseADuplicate)
{
    testsupport::TestDatabase t;
    // Each statement is run twice; the second must fail as a unique violation.
    const char *const inserts[] = {
        "INSERT INTO STOK(SKOD,STOKADI) VALUES('1001','Kalem')",
        "INSERT INTO BIRIM(BKOD,BIRIM) VALUES('020304','Uzun Kodlu Birim')",
        "INSERT INTO GRUP(GKOD,GRUP) VALUES(1,'Kırtasiye')",
        "INSERT INTO MALZEME(KAYNO,HARNO,SKOD) VALUES(1,1,'1001')",
        "INSERT INTO TEKLIF(KAYNO,FKOD,HARNO,YM,TEKLIF) VALUES(1,2,1,0,0)",
        "INSERT INTO DEGFIR(KAYNO,FKOD) VALUES(1,0)",
        "INSERT INTO TASHAR(KAYNO,HARNO,HESKOD,SICIL) VALUES(1,1,'150.01.01',0)",
        "INSERT INTO RIGHTS(HNO,KOD,G,K,D,S) VALUES(2,1,'E','E','E','E')",
    };
    // The inserts share one transaction, so order matters. The STOK row 1001 must exist before the
    // MALZEME row that names it, since MALZEME.SKOD is a foreign key to STOK.
    for (const char *insert : inserts) {
        const QString sql = QString::fromUtf8(insert);
        // The test stops if the first copy fails, because the duplicate check would then prove
        // nothing.
        ASSERT_NO_THROW(db::exec(t.transaction(), sql)) << insert;
        try {
            db::exec(t.transaction(), sql);
            ADD_FAILURE() << "second row accepted: " << insert;
        } catch (const db::DbError &e) {
            // The second copy must fail as a duplicate, not for another reason such as a foreign
            // key or a lock.
            EXPECT_TRUE(e.isUniqueViolation()) << insert << ": " << e.message().toStdString();
        }
    }
}

TEST(Schema, RowsTheProgramWritesAreAccepted)
{
    // Each name or title written to ONDET is exactly 25 characters, the full width of those
    // columns, with Turkish letters among them. 'G.TOPLAM' is eight characters and fits
    // GECFIS.OLCU at VARCHAR(8), where a six-wide OLCU would refuse it. 40000 is above 32767, the
    // largest SMALLINT.
    testsupport::TestDatabase t;
    // Firm 0 on an evaluation row, a six-character unit code on a procurement file, a firm
    // number above the small-integer range on a slip, a slip number as print-buffer key, the
    // grand-total label of a print row, and a unit's 25-character officers on a file.
    const char *const inserts[] = {
        "INSERT INTO DEGER(KAYNO,FKOD,HARNO,SKOD,TEKLIF) VALUES(5,0,1,'1001',0)",
        "INSERT INTO DEGFIR(KAYNO,FKOD) VALUES(5,0)",
        "INSERT INTO BIRIM(BKOD,BIRIM) VALUES('020304','Uzun Kodlu Birim')",
        "INSERT INTO ONAY(KAYNO,TARIH,BKOD) VALUES(5,CURRENT_DATE,'020304')",
        "INSERT INTO MALZEME(KAYNO,HARNO,BKOD) VALUES(5,1,'020304')",
        "INSERT INTO SIPMLZ(KAYNO,HARNO,BKOD) VALUES(5,1,'020304')",
        "INSERT INTO USERS(HNO,USR,OZEL) VALUES(2,'ALİ','020304')",
        "INSERT INTO TISLEM(KAYNO,KURKOD) VALUES(5,40000)",
        "INSERT INTO GECFIS(USRNO,HARNO) VALUES(40000,1)",
        "INSERT INTO GECFIS(USRNO,OLCU,TOPLAM) VALUES(40000,'G.TOPLAM',0)",
        "INSERT INTO ONDET(KAYNO,TEKYET,TEKUNV,TLPYET,TLPUNV) VALUES(5,'Ayşe Gülşen Karaosmanoğlu',"
        "'Strateji Geliştirme Müdür','Abdurrahman Karamanoğulla','Destek Hizmetleri Müdürü.')",
        "INSERT INTO ISTEK(KAYNO,SKAYNO,FKOD) VALUES(1,0,0)",
        "INSERT INTO ISTEK(KAYNO,SKAYNO,FKOD) VALUES(2,0,0)",
        // "None" written as 0 or as an empty text, where the program does so.
        "INSERT INTO USERS(HNO,USR,OZEL) VALUES(3,'VELİ','0')",
        "INSERT INTO TISLEM(KAYNO,BKOD,GBKOD,KURKOD,VERBDKOD,ILGNO) VALUES(6,'01',NULL,0,0,0)",
        "INSERT INTO STOK(SKOD,STOKADI,TUR,HKOD) VALUES('1002','Bakım Hizmeti','H','')",
    };
    // Order matters here too: unit 020304 is inserted before the ONAY, MALZEME and SIPMLZ rows
    // that refer to it. BKOD '01' refers to a unit the new database already holds. A NULL GBKOD
    // passes, because a foreign key doesn't check a null reference.
    for (const char *insert : inserts)
        EXPECT_NO_THROW(db::exec(t.transaction(), QString::fromUtf8(insert))) << insert;
    // OZEL keeps all six characters of the unit code.
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT OZEL FROM USERS WHERE HNO=2"_s).toString(),
              u"020304"_s);
}

// A new database ties every reference to a unit, firm or material that the program never lets
// point nowhere to its definition with a foreign key, on the join index the lists use.
TEST(Schema, ReferencesToDefinitionsAreForeignKeys)
{
    testsupport::TestDatabase t;
    // One row per foreign-key column. Each row gives the child table and column, the parent table
    // through the unique constraint the key refers to, the key's index name, and its delete and
    // update rules. A key over several columns would give one row per column.
    db::Query q(t.transaction(),
                u"SELECT TRIM(C.RDB$RELATION_NAME) CHILD, TRIM(S.RDB$FIELD_NAME) COL, "
                "TRIM(P.RDB$RELATION_NAME) PARENT, TRIM(C.RDB$INDEX_NAME) IDX, "
                "TRIM(R.RDB$DELETE_RULE) DEL, TRIM(R.RDB$UPDATE_RULE) UPD "
                "FROM RDB$RELATION_CONSTRAINTS C "
                "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME=C.RDB$CONSTRAINT_NAME "
                "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME=R.RDB$CONST_NAME_UQ "
                "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME=C.RDB$INDEX_NAME "
                "WHERE C.RDB$CONSTRAINT_TYPE='FOREIGN KEY'"_s);
    QStringList keys;
    for (q.open(); !q.eof(); q.next()) {
        keys << u"%1.%2 -> %3"_s.arg(q.field(u"CHILD"_s).toString(), q.field(u"COL"_s).toString(),
                                     q.field(u"PARENT"_s).toString());
        // Each key's index is named after its child table and column, for example IX_TISLEM_GBKOD
        // for TISLEM.GBKOD.
        EXPECT_EQ(q.field(u"IDX"_s).toString(),
                  u"IX_%1_%2"_s.arg(q.field(u"CHILD"_s).toString(), q.field(u"COL"_s).toString()));
        // Deleting or re-coding a definition in use is refused, never passed on.
        EXPECT_EQ(q.field(u"DEL"_s).toString(), u"RESTRICT"_s) << keys.last().toStdString();
        EXPECT_EQ(q.field(u"UPD"_s).toString(), u"RESTRICT"_s) << keys.last().toStdString();
    }
    // Sorted so that the comparison doesn't depend on the catalogue's order. The expected list has
    // eleven keys, all pointing to BIRIM, STOK or FIRMA.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{
                        u"BIRDET.BKOD -> BIRIM"_s,
                        u"ISTEK.BKOD -> BIRIM"_s,
                        u"MALZEME.BKOD -> BIRIM"_s,
                        u"MALZEME.SKOD -> STOK"_s,
                        u"ONAY.BKOD -> BIRIM"_s,
                        u"SIPARIS.FKOD -> FIRMA"_s,
                        u"SIPMLZ.BKOD -> BIRIM"_s,
                        u"SIPMLZ.SKOD -> STOK"_s,
                        u"TEKFIR.FKOD -> FIRMA"_s,
                        u"TISLEM.BKOD -> BIRIM"_s,
                        u"TISLEM.GBKOD -> BIRIM"_s,
                    }));
}

// A reference to a missing definition and the delete of a definition in use are refused, each
// with its own Turkish sentence; nothing is written.
TEST(Schema, AnOrphanIsRefusedWithAClearSentence)
{
    testsupport::TestDatabase t;
    // Runs a statement that a foreign key must refuse and returns the error's sentence. An
    // accepted statement is recorded as a failure and gives an empty string, so the comparison
    // fails as well.
    auto refusal = [&](const QString &sql) {
        try {
            db::exec(t.transaction(), sql);
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.isForeignKeyViolation()) << e.message().toStdString();
            // A foreign-key refusal must not be mistaken for a lock conflict.
            EXPECT_FALSE(e.isLockConflict()) << e.message().toStdString();
            return e.sentence();
        }
        ADD_FAILURE() << "accepted: " << sql.toStdString();
        return QString();
    };
    // No unit has code 99, so the insert is refused with the missing-definition sentence.
    EXPECT_EQ(refusal(u"INSERT INTO ONAY(KAYNO,TARIH,BKOD) VALUES(1,CURRENT_DATE,'99')"_s),
              u"Seçilen tanım (birim, firma veya malzeme) bulunamadı; başka bir kullanıcı "
              "silmiş olabilir."_s);
    // This accepted row puts unit 01 in use, so both the delete and the re-coding of 01 below are
    // refused.
    db::exec(t.transaction(), u"INSERT INTO ONAY(KAYNO,TARIH,BKOD) VALUES(1,CURRENT_DATE,'01')"_s);
    EXPECT_EQ(refusal(u"DELETE FROM BIRIM WHERE BKOD='01'"_s),
              u"Kayıt başka kayıtlarda kullanıldığından silinemez, kodu değiştirilemez."_s);
    EXPECT_EQ(refusal(u"UPDATE BIRIM SET BKOD='02' WHERE BKOD='01'"_s),
              u"Kayıt başka kayıtlarda kullanıldığından silinemez, kodu değiştirilemez."_s);
    // Unit 01 is still present after the two refusals.
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT COUNT(*) FROM BIRIM WHERE BKOD='01'"_s).toInt(),
              1);
}

// The keys leave the program's own orders alone: a procurement file is deleted header before
// children, a deleted request keeps its slip, and a deleted slip leaves the numbers that name
// it on its request and on the exit slip copied from it.
TEST(Schema, TheProgramsOwnDeletesStillWork)
{
    testsupport::TestDatabase t;
    // One procurement file around unit 01, stock 1001 and firm 1, plus two slips and two requests.
    // Request 1 names slip 1 through TKAYNO, and slip 2 names slip 1 through ILGNO.
    const char *const rows[] = {
        "INSERT INTO STOK(SKOD,STOKADI) VALUES('1001','Kalem')",
        "INSERT INTO FIRMA(FKOD,FIRMA) VALUES(1,'Kırtasiye Ltd.')",
        "INSERT INTO ONAY(KAYNO,TARIH,BKOD) VALUES(1,CURRENT_DATE,'01')",
        "INSERT INTO ONDET(KAYNO) VALUES(1)",
        "INSERT INTO MALZEME(KAYNO,HARNO,SKOD,BKOD) VALUES(1,1,'1001','01')",
        "INSERT INTO TEKFIR(KAYNO,FKOD) VALUES(1,1)",
        "INSERT INTO TEKLIF(KAYNO,FKOD,HARNO,SKOD,TEKLIF) VALUES(1,1,1,'1001',10)",
        "INSERT INTO DEGER(KAYNO,FKOD,HARNO,SKOD,TEKLIF) VALUES(1,1,1,'1001',10)",
        "INSERT INTO DEGFIR(KAYNO,FKOD) VALUES(1,1)",
        "INSERT INTO TISLEM(KAYNO,TUR,BKOD,KURKOD) VALUES(1,'G','01',1)",
        "INSERT INTO TISLEM(KAYNO,TUR,BKOD,ILGNO) VALUES(2,'Ç','01',1)",
        "INSERT INTO ISTEK(KAYNO,BKOD,TKAYNO,SKAYNO,FKOD) VALUES(1,'01',1,1,1)",
        "INSERT INTO ISTEK(KAYNO,BKOD,TKAYNO) VALUES(2,'01',2)",
    };
    for (const char *row : rows)
        ASSERT_NO_THROW(db::exec(t.transaction(), QString::fromUtf8(row))) << row;
    const char *const deletes[] = {
        "DELETE FROM TEKFIR WHERE KAYNO=1",  "DELETE FROM TEKLIF WHERE KAYNO=1",
        "DELETE FROM MALZEME WHERE KAYNO=1", "DELETE FROM ONDET WHERE KAYNO=1",
        "DELETE FROM ONAY WHERE KAYNO=1",    "DELETE FROM DEGER WHERE KAYNO=1",
        "DELETE FROM DEGFIR WHERE KAYNO=1",  "DELETE FROM ISTEK WHERE KAYNO=2",
        "DELETE FROM TISLEM WHERE KAYNO=1",
    };
    // No deleted table is a parent of any key, since every key points to BIRIM, STOK or FIRMA. So
    // each delete passes, including slip 1 while request 1 and slip 2 still name it.
    for (const char *statement : deletes)
        EXPECT_NO_THROW(db::exec(t.transaction(), QString::fromUtf8(statement))) << statement;
    // The numbers that named slip 1 stay as they were, neither cascaded nor set to null.
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT TKAYNO FROM ISTEK WHERE KAYNO=1"_s).toInt(), 1);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT ILGNO FROM TISLEM WHERE KAYNO=2"_s).toInt(), 1);
}

} // namespace
