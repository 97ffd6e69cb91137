#include "budget_sample.h"

#include "db/query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// TODO(fixture): build the schema with the foundation's accounting fixture once it lands.
void createSchema(db::Database &database, budget::Layout layout)
{
    const QString file = QStringLiteral(KORVELIKA_SOURCE_DIR "/data/accounting-schema-%1.sql")
                             .arg(layout == budget::Layout::AllYears ? 2 : 1);
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("no accounting schema");
    QString text;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (!line.trimmed().startsWith(QStringLiteral("--")))
            text += line + u'\n';
    }
    db::Transaction ddl(database);
    for (const QString &statement : text.split(u';')) {
        if (!statement.trimmed().isEmpty()) {
            db::exec(ddl, statement);
            ddl.commitRetaining();
        }
    }
    ddl.commit();
}

struct Inserter
{
    db::Transaction &tr;
    bool allYears;

    void line(const QString &year, int kayno, const QString &kkod, const QString &fkod,
              const QString &ftip, const QString &ekod, double odenek)
    {
        QVariantMap p{{QStringLiteral("KAYNO"), kayno}, {QStringLiteral("KKOD"), kkod},
                      {QStringLiteral("FKOD"), fkod},   {QStringLiteral("FTIP"), ftip},
                      {QStringLiteral("EKOD"), ekod},   {QStringLiteral("ODENEK"), odenek}};
        if (allYears) {
            p.insert(QStringLiteral("YIL"), year);
            db::exec(tr,
                     QStringLiteral("INSERT INTO GIDBUT(YIL,KAYNO,KKOD,FKOD,FTIP,EKOD,ODENEK) "
                                    "VALUES(:YIL,:KAYNO,:KKOD,:FKOD,:FTIP,:EKOD,:ODENEK)"),
                     p);
        } else {
            db::exec(tr,
                     QStringLiteral("INSERT INTO GIDBUT(KAYNO,KKOD,FKOD,FTIP,EKOD,ODENEK) "
                                    "VALUES(:KAYNO,:KKOD,:FKOD,:FTIP,:EKOD,:ODENEK)"),
                     p);
        }
    }

    void movement(const QString &year, const QString &tur, const QVariant &alan, int veren,
                  double tutar)
    {
        QVariantMap p{{QStringLiteral("TUR"), tur},
                      {QStringLiteral("ALAN"), alan},
                      {QStringLiteral("VEREN"), veren},
                      {QStringLiteral("TUTAR"), tutar}};
        if (allYears) {
            p.insert(QStringLiteral("YIL"), year);
            db::exec(tr,
                     QStringLiteral("INSERT INTO AKHAR(YIL,TUR,ALAN,VEREN,TUTAR) "
                                    "VALUES(:YIL,:TUR,:ALAN,:VEREN,:TUTAR)"),
                     p);
        } else {
            db::exec(tr,
                     QStringLiteral("INSERT INTO AKHAR(TUR,ALAN,VEREN,TUTAR) "
                                    "VALUES(:TUR,:ALAN,:VEREN,:TUTAR)"),
                     p);
        }
    }

    void entry(const QString &year, int bkayno, const QString &hkod, double borc)
    {
        QVariantMap p{{QStringLiteral("BKAYNO"), bkayno},
                      {QStringLiteral("HKOD"), hkod},
                      {QStringLiteral("BORC"), borc}};
        if (allYears) {
            p.insert(QStringLiteral("YIL"), year);
            db::exec(tr,
                     QStringLiteral("INSERT INTO MUHHAR(YIL,BKAYNO,HKOD,BORC) "
                                    "VALUES(:YIL,:BKAYNO,:HKOD,:BORC)"),
                     p);
        } else {
            db::exec(tr,
                     QStringLiteral("INSERT INTO MUHHAR(BKAYNO,HKOD,BORC) "
                                    "VALUES(:BKAYNO,:HKOD,:BORC)"),
                     p);
        }
    }

    void unit(const QString &year, const QString &bkod, const QString &name)
    {
        QVariantMap p{{QStringLiteral("BKOD"), bkod}, {QStringLiteral("BIRIM"), name}};
        if (allYears) {
            p.insert(QStringLiteral("YIL"), year);
            db::exec(tr,
                     QStringLiteral("INSERT INTO BIRIM(YIL,BKOD,BIRIM) VALUES(:YIL,:BKOD,:BIRIM)"),
                     p);
        } else {
            db::exec(tr, QStringLiteral("INSERT INTO BIRIM(BKOD,BIRIM) VALUES(:BKOD,:BIRIM)"), p);
        }
    }

    void name(const QString &table, const QString &column, const QString &code, const QString &name)
    {
        db::exec(
            tr,
            QStringLiteral("UPDATE OR INSERT INTO %1(%2,ACIK) VALUES(:C,:A)").arg(table, column),
            {{QStringLiteral("C"), code}, {QStringLiteral("A"), name}});
    }
};

void fillSample(db::Transaction &tr, budget::Layout layout)
{
    const bool allYears = layout == budget::Layout::AllYears;
    Inserter in{tr, allYears};
    const QString y = kSampleYear;
    const QString u1 = QStringLiteral("46.01.31.01");
    const QString f1 = QStringLiteral("01.3.9.00");
    in.line(y, 1, u1, f1, QStringLiteral("2"), QStringLiteral("03.2.1.01"), 10000);
    in.line(y, 2, u1, f1, QStringLiteral("5"), QStringLiteral("03.2.1.01"), 5000);
    in.line(y, 3, QStringLiteral("46.01.97.02"), f1, QStringLiteral("2"),
            QStringLiteral("06.1.2.01"), 20000);
    in.line(y, 4, u1, f1, QStringLiteral("2"), QStringLiteral("05.3.1.01"), 3000);
    in.line(y, 5, u1, f1, QStringLiteral("2"), QStringLiteral("09.1.1.01"), 1000);
    in.line(y, 6, QStringLiteral("46.01.31.02"), QStringLiteral("01.1.1.00"), QStringLiteral("2"),
            QStringLiteral("03.5.1.01"), 7500.55);

    in.movement(y, QStringLiteral("1"), 1, 6, 1500);
    in.movement(y, QStringLiteral("1"), 1, 3, 250.25);
    in.movement(y, QStringLiteral("1"), 3, 1, 100);
    in.movement(y, QStringLiteral("3"), QVariant(), 1, 400);
    in.movement(y, QStringLiteral("2"), QVariant(), 1, 300);
    in.movement(y, QStringLiteral("2"), QVariant(), 6, 50.5);

    in.entry(y, 1, QStringLiteral("830.01.01"), 2000);
    in.entry(y, 1, QStringLiteral("830.02"), 500.1234);
    in.entry(y, 2, QStringLiteral("830.01.01"), 700);
    in.entry(y, 3, QStringLiteral("830.05"), 1234.5);
    in.entry(y, 1, QStringLiteral("320.01"), 9999);
    in.entry(y, 6, QStringLiteral("630.01"), 100);

    in.unit(y, QStringLiteral("01"), QStringLiteral("MALİ HİZMETLER MÜDÜRLÜĞÜ"));

    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("03"),
            QStringLiteral("MAL VE HİZMET ALIM GİDERLERİ"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("03.2"),
            QStringLiteral("TÜKETİME YÖNELİK MAL VE MALZEME ALIMLARI"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("03.2.1"),
            QStringLiteral("Kırtasiye ve Büro Malzemesi Alımları"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("03.2.1.01"),
            QStringLiteral("Kırtasiye Alımları"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("06.1.2.01"),
            QStringLiteral("Büro Mefruşatı Alımları"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("05.3.1.01"),
            QStringLiteral("Görev Zararları"));
    in.name(QStringLiteral("EKNKOD"), QStringLiteral("EKOD"), QStringLiteral("03.5.1.01"),
            QStringLiteral("abonelik Giderleri"));
    in.name(QStringLiteral("FNKKOD"), QStringLiteral("FKOD"), QStringLiteral("01"),
            QStringLiteral("GENEL KAMU HİZMETLERİ"));
    in.name(QStringLiteral("FNKKOD"), QStringLiteral("FKOD"), QStringLiteral("01.3"),
            QStringLiteral("GENEL HİZMETLER"));
    in.name(QStringLiteral("FNKKOD"), QStringLiteral("FKOD"), QStringLiteral("01.3.9.00"),
            QStringLiteral("Diğer Genel Hizmetler"));
    db::exec(tr, QStringLiteral("DELETE FROM FNKKOD WHERE FKOD='01.1.1.00'"));

    if (!allYears)
        return;
    // The year before: the same line numbers with other codes and amounts, and movements and
    // entries on them, none of which may count for the working year.
    const QString o = kOtherYear;
    in.line(o, 1, u1, f1, QStringLiteral("2"), QStringLiteral("03.2.1.01"), 99000);
    in.line(o, 7, QStringLiteral("46.01.31.09"), f1, QStringLiteral("2"),
            QStringLiteral("03.2.1.02"), 123);
    in.movement(o, QStringLiteral("1"), 1, 6, 11111);
    in.movement(o, QStringLiteral("3"), QVariant(), 1, 22222);
    in.movement(o, QStringLiteral("2"), QVariant(), 1, 33333);
    in.entry(o, 1, QStringLiteral("830.01.01"), 44444);
    in.entry(o, 2, QStringLiteral("830.01.01"), 55555);
    in.unit(o, QStringLiteral("01"), QStringLiteral("GEÇEN YILIN BİRİMİ"));
    in.unit(o, QStringLiteral("02"), QStringLiteral("GEÇEN YILIN İKİNCİ BİRİMİ"));
}

} // namespace

QString freshTestFolder()
{
    QString root = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (root.isEmpty())
        root = QDir::tempPath();
    const QString folder =
        QDir(root).filePath(QStringLiteral("budget_") + QUuid::createUuid().toString(QUuid::Id128));
    QDir().mkpath(folder);
    return folder;
}

QString layoutCode(budget::Layout layout)
{
    return layout == budget::Layout::AllYears ? QStringLiteral("2") : QStringLiteral("1");
}

SampleAccounting::SampleAccounting(budget::Layout layout_) : layout(layout_)
{
    folder = freshTestFolder();
    path =
        QDir(folder).filePath(layout == budget::Layout::AllYears
                                  ? QStringLiteral("MERVANTO.GDB")
                                  : QStringLiteral("MRVT") + kSampleYear + QStringLiteral(".GDB"));
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    database.create(params);
    createSchema(database, layout);
    transaction = std::make_unique<db::Transaction>(database);
    fillSample(*transaction, layout);
    transaction->commitRetaining();
}

SampleAccounting::~SampleAccounting()
{
    try {
        transaction.reset();
        database.drop();
    } catch (...) {
    }
    QDir(folder).removeRecursively();
}

budget::AccountingSettings SampleAccounting::settings() const
{
    return {folder, QString(), layoutCode(layout)};
}

void SampleAccounting::exec(const QString &sql)
{
    db::exec(*transaction, sql);
    transaction->commitRetaining();
}

SampleProgram::SampleProgram()
{
    path = QDir(freshTestFolder())
               .filePath(QStringLiteral("TSNR") + kSampleYear + QStringLiteral(".GDB"));
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    database.create(params);
    {
        // TODO(fixture): the program's schema from the foundation's test database.
        db::Transaction ddl(database);
        db::exec(ddl, QStringLiteral("CREATE TABLE GIDBUT (KKOD VARCHAR(11), FKOD VARCHAR(11), "
                                     "FTIP VARCHAR(1), EKOD VARCHAR(9), ODENEK DOUBLE PRECISION, "
                                     "KAYNO INTEGER NOT NULL, CONSTRAINT PK_GIDBUT PRIMARY KEY "
                                     "(KAYNO))"));
        ddl.commit();
    }
    transaction = std::make_unique<db::Transaction>(database);
}

SampleProgram::~SampleProgram()
{
    try {
        transaction.reset();
        database.drop();
    } catch (...) {
    }
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

QStringList SampleProgram::committedLines() const
{
    db::Database other;
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    other.attach(params);
    QStringList lines;
    {
        db::Transaction tr(other);
        db::Query q(tr, QStringLiteral("SELECT * FROM GIDBUT ORDER BY KAYNO"));
        for (q.open(); !q.eof(); q.next()) {
            lines << QStringLiteral("%1:%2/%3/%4/%5=%6")
                         .arg(q.field(QStringLiteral("KAYNO")).toInt())
                         .arg(q.field(QStringLiteral("KKOD")).toString(),
                              q.field(QStringLiteral("FKOD")).toString(),
                              q.field(QStringLiteral("FTIP")).toString(),
                              q.field(QStringLiteral("EKOD")).toString())
                         .arg(q.field(QStringLiteral("ODENEK")).toDouble(), 0, 'f', 4);
        }
    }
    other.detach();
    return lines;
}
