// List queries of a large, realistic year read through db::Query against the same query's raw
// fetch loop on the Firebird OO API, in the same run, on the same attachment and transaction.
//
// The year (50 000 procurement files with ten material lines each, 20 000 movable-property
// slips with 200 000 lines) is written once into a database file kept under the build folder
// (bench/cache, or $KORVELIKA_BENCH_CACHE) and reused by later runs.
//
// Each iteration runs the raw loop and the layer loop one after the other, so that both see
// the same machine load; the counter "ratio" is layer time / raw time (the target is <= 1.5).
// Both sides build what a grid keeps: one QVariantList per row.

#include "data/yeardatabase.h"
#include "db/database.h"
#include "db/database_p.h"
#include "db/dberror.h"
#include "db/fbapi.h"
#include "db/query.h"
#include "db/transaction.h"
#include "db/transaction_p.h"
#include "support/benchcache.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <firebird/Interface.h>
#include <ibase.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::cacheFolder;
using bench::paramsFor;

// Row counts of the generated year: 50 000 ONAY files with 10 MALZEME lines each (500 000 lines)
// and 20 000 TISLEM slips with 10 TASHAR lines each (200 000 lines). The list queries and reserve
// sizes below rely on these products.
constexpr int FileCount = 50000;
constexpr int LinesPerFile = 10;
constexpr int SlipCount = 20000;
constexpr int LinesPerSlip = 10;
// Codes are generated as 1-based ranges: materials M000001..M002000, firms 100001..100500 and
// units BN01..BN40. The foreign keys written later are always computed into these same ranges.
constexpr int MaterialCount = 2000;
constexpr int FirmCount = 500;
constexpr int UnitCount = 40;
// Goes into the cache file name and the dates. The slip list query and the SAYI texts spell the
// year out literally, so they must follow any change here.
constexpr int Year = 2024;

// ---------------------------------------------------------------------------------------------
// The cached year

QString cachedYearPath()
{
    // The schema version is part of the name: a new schema makes a new file.
    return QDir(cacheFolder())
        .filePath(QStringLiteral("bench_year_%1_%2_v1.fdb")
                      .arg(data::schemaVersion().replace(u'.', u'_'))
                      .arg(Year));
}

// Builds a deterministic phrase of `words` words from the 20-word pool, so the same n always gives
// the same text and a refill reproduces the data. Example: n = 1, words = 2 picks indexes 7 and (7
// + 13) % 20 = 0.
QString turkishWords(int n, int words)
{
    // Several pool words carry non-ASCII letters, so the text columns read back are not plain
    // ASCII.
    static const QString pool[] = {
        QStringLiteral("Şantiye"),   QStringLiteral("ığdır"),    QStringLiteral("Çamaşır"),
        QStringLiteral("Ölçü"),      QStringLiteral("Güneş"),    QStringLiteral("İlaç"),
        QStringLiteral("kağıt"),     QStringLiteral("yazıcı"),   QStringLiteral("toner"),
        QStringLiteral("bakım"),     QStringLiteral("onarım"),   QStringLiteral("hizmet"),
        QStringLiteral("malzemesi"), QStringLiteral("alımı"),    QStringLiteral("temizlik"),
        QStringLiteral("büro"),      QStringLiteral("donanım"),  QStringLiteral("yedek"),
        QStringLiteral("parça"),     QStringLiteral("kırtasiye")};
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += u' ';
        text += pool[(n * 7 + i * 13) % 20];
    }
    return text;
}

// Writes the whole year through db::Query in one transaction. Reference rows come first (units,
// materials, firms), then files with their detail and material lines, then slips with their lines.
// commitRetaining makes the rows written so far permanent while keeping the same transaction.
void fillYear(db::Database &database)
{
    db::Transaction tr(database);
    // Commits at every multiple of 20 000. In the file loop that is k = 20 000 and 40 000. In the
    // slip loop it is every 2 000 slips, since each slip adds ten to lineNumber.
    auto commitNow = [&](int i) {
        if (i % 20000 == 0)
            tr.commitRetaining();
    };

    // Each statement is prepared once and rebound for every row, with bind calls chaining up to
    // execute.
    db::Query unit(tr, QStringLiteral("INSERT INTO BIRIM (BKOD, BIRIM) VALUES (:BKOD, :BIRIM)"));
    for (int i = 1; i <= UnitCount; ++i) {
        unit.bind(QStringLiteral("BKOD"), QStringLiteral("BN%1").arg(i, 2, 10, QLatin1Char('0')))
            .bind(QStringLiteral("BIRIM"), QStringLiteral("%1 Müdürlüğü").arg(turkishWords(i, 2)))
            .execute();
    }
    db::Query material(tr, QStringLiteral("INSERT INTO STOK (SKOD, STOKADI, TUR, OLCU) "
                                          "VALUES (:SKOD, :ADI, 'T', 'Adet')"));
    for (int i = 1; i <= MaterialCount; ++i) {
        material.bind(QStringLiteral("SKOD"), QStringLiteral("M%1").arg(i, 6, 10, QLatin1Char('0')))
            .bind(QStringLiteral("ADI"), turkishWords(i, 3).left(40))
            .execute();
    }
    db::Query firm(tr, QStringLiteral("INSERT INTO FIRMA (FKOD, FIRMA, TUR, ADRES) "
                                      "VALUES (:FKOD, :FIRMA, 'F', :ADRES)"));
    for (int i = 1; i <= FirmCount; ++i) {
        firm.bind(QStringLiteral("FKOD"), 100000 + i)
            .bind(QStringLiteral("FIRMA"), QStringLiteral("%1 Ltd. Şti.").arg(turkishWords(i, 3)))
            .bind(QStringLiteral("ADRES"), turkishWords(i + 3, 5).left(60))
            .execute();
    }
    // The reference rows are made permanent before the files that point to them.
    tr.commitRetaining();

    const QDate firstDay(Year, 1, 1);
    const QString kinds[] = {QStringLiteral("M"), QStringLiteral("H"), QStringLiteral("Y")};
    db::Query file(
        tr,
        QStringLiteral("INSERT INTO ONAY (KAYNO, TARIH, SAYI, ISTAN, ISNIT, ISMIK, ISTUR, "
                       "ISSEK, MADDE, YAKMAL, BKOD, DRM) VALUES (:KAYNO, :TARIH, :SAYI, "
                       ":ISTAN, :ISNIT, :ISMIK, :ISTUR, :ISSEK, '22/d', :YAKMAL, :BKOD, :DRM)"));
    db::Query detail(tr, QStringLiteral("INSERT INTO ONDET (KAYNO, PROJENO, ACIK, TEKYET, TEKUNV) "
                                        "VALUES (:KAYNO, :PROJENO, :ACIK, :TEKYET, 'Müdür')"));
    db::Query line(tr, QStringLiteral("INSERT INTO MALZEME (KAYNO, HARNO, SKOD, MIKTAR, OLCU, "
                                      "BKOD, YAKMAL, FIYAT) VALUES (:KAYNO, :HARNO, :SKOD, "
                                      ":MIKTAR, 'Adet', :BKOD, :YAKMAL, :FIYAT)"));
    for (int k = 1; k <= FileCount; ++k) {
        // The unit is 1 + k % 40, so k = 1 gives BN02 and k = 40 gives BN01. The file's material
        // lines reuse the same unit.
        const QString unitCode =
            QStringLiteral("BN%1").arg(1 + k % UnitCount, 2, 10, QLatin1Char('0'));
        // TARIH stays inside 2024 because k % 366 is at most 365 and 2024 has 366 days. Every
        // fourth file gets DRM S and the rest D; odd files get ISSEK T.
        file.bind(QStringLiteral("KAYNO"), k)
            .bind(QStringLiteral("TARIH"), firstDay.addDays(k % 366))
            .bind(QStringLiteral("SAYI"), QStringLiteral("2024/%1").arg(k))
            .bind(QStringLiteral("ISTAN"), turkishWords(k, 4).left(50))
            .bind(QStringLiteral("ISNIT"), turkishWords(k + 1, 2))
            .bind(QStringLiteral("ISMIK"), 1 + k % 20)
            .bind(QStringLiteral("ISTUR"), kinds[k % 3])
            .bind(QStringLiteral("ISSEK"), k % 2 ? QStringLiteral("T") : QStringLiteral("M"))
            .bind(QStringLiteral("YAKMAL"), 1000.0 + (k % 977) * 12.25)
            .bind(QStringLiteral("BKOD"), unitCode)
            .bind(QStringLiteral("DRM"), k % 4 ? QStringLiteral("D") : QStringLiteral("S"))
            .execute();
        // ACIK is null for four files in five and twelve words long for every fifth (k % 5 == 0),
        // so the rows mix nulls and long text.
        detail.bind(QStringLiteral("KAYNO"), k)
            .bind(QStringLiteral("PROJENO"), QString::number(k % 1000))
            .bind(QStringLiteral("ACIK"), k % 5 ? QVariant() : QVariant(turkishWords(k, 12)))
            .bind(QStringLiteral("TEKYET"), turkishWords(k + 2, 2).left(22))
            .execute();
        // HARNO runs 1..10 within each file, and the material code 1 + (k * 31 + h) % 2000 always
        // names an existing STOK row.
        for (int h = 1; h <= LinesPerFile; ++h) {
            line.bind(QStringLiteral("KAYNO"), k)
                .bind(QStringLiteral("HARNO"), h)
                .bind(QStringLiteral("SKOD"),
                      QStringLiteral("M%1").arg(1 + (k * 31 + h) % MaterialCount, 6, 10,
                                                QLatin1Char('0')))
                .bind(QStringLiteral("MIKTAR"), double(1 + (k + h) % 50))
                .bind(QStringLiteral("BKOD"), unitCode)
                .bind(QStringLiteral("YAKMAL"), 10.0 + ((k + h * 7) % 300) * 1.5)
                .bind(QStringLiteral("FIYAT"), 9.5 + ((k + h * 5) % 300) * 1.5)
                .execute();
        }
        commitNow(k);
    }
    tr.commitRetaining();

    // Account codes and slip types come with the reference rows.
    QStringList accounts;
    // Only codes longer than six characters are used. If the reference rows hold none, a single
    // fallback code keeps the modulo by accounts.size() below from dividing by zero.
    db::Query codes(tr, QStringLiteral("SELECT HKOD FROM HPLAN WHERE CHAR_LENGTH(HKOD) > 6 "
                                       "ORDER BY HKOD"));
    for (codes.open(); !codes.eof(); codes.next())
        accounts.append(codes.field(0).toString());
    if (accounts.isEmpty())
        accounts.append(QStringLiteral("150.01.01"));
    QList<int> entryTypes, exitTypes;
    db::Query types(tr, QStringLiteral("SELECT CESKOD, TUR FROM CESIT ORDER BY CESKOD"));
    // CESIT rows of type G go to the entry list and all others to the exit list. Each list gets a
    // fallback code when empty, for the same modulo reason.
    for (types.open(); !types.eof(); types.next())
        (types.field(1).toString() == u"G" ? entryTypes : exitTypes).append(types.field(0).toInt());
    if (entryTypes.isEmpty())
        entryTypes.append(1);
    if (exitTypes.isEmpty())
        exitTypes.append(10);

    db::Query slip(
        tr, QStringLiteral("INSERT INTO TISLEM (KAYNO, FISNO, TUR, TARIH, TUTAR, BKOD, CESKOD, "
                           "KURKOD, VERADSOY, TKADSOY, KDV) VALUES (:KAYNO, :FISNO, :TUR, "
                           ":TARIH, :TUTAR, :BKOD, :CESKOD, :KURKOD, :VER, :TK, :KDV)"));
    db::Query slipLine(tr, QStringLiteral("INSERT INTO TASHAR (KAYNO, HARNO, HESKOD, SICIL, OLCU, "
                                          "MIKTAR, BFIYAT, KDVOR, KDV) VALUES (:KAYNO, :HARNO, "
                                          ":HESKOD, :SICIL, 'Adet', :MIKTAR, :BFIYAT, 20, :KDV)"));
    int lineNumber = 0;
    // Two slips in three (s % 3 != 0) are entries with TUR G; the third is an exit with TUR Ç. Its
    // CESKOD comes from the matching list.
    for (int s = 1; s <= SlipCount; ++s) {
        const bool entry = s % 3 != 0;
        slip.bind(QStringLiteral("KAYNO"), s)
            .bind(QStringLiteral("FISNO"), s)
            .bind(QStringLiteral("TUR"), entry ? QStringLiteral("G") : QStringLiteral("Ç"))
            .bind(QStringLiteral("TARIH"), firstDay.addDays(s % 366))
            .bind(QStringLiteral("TUTAR"), 500.0 + (s % 911) * 7.75)
            .bind(QStringLiteral("BKOD"),
                  QStringLiteral("BN%1").arg(1 + s % UnitCount, 2, 10, QLatin1Char('0')))
            .bind(QStringLiteral("CESKOD"),
                  entry ? entryTypes[s % entryTypes.size()] : exitTypes[s % exitTypes.size()])
            .bind(QStringLiteral("KURKOD"), 100001 + s % FirmCount)
            .bind(QStringLiteral("VER"), turkishWords(s, 2).left(25))
            .bind(QStringLiteral("TK"), turkishWords(s + 5, 2).left(25))
            .bind(QStringLiteral("KDV"), 18.0)
            .execute();
        // lineNumber counts across all slips, so HARNO runs 1..200 000 over the whole TASHAR table
        // instead of restarting per slip. BM_SlipLines orders by it.
        for (int h = 0; h < LinesPerSlip; ++h) {
            ++lineNumber;
            const QString &account = accounts[(s * 3 + h) % accounts.size()];
            // SICIL is 0 for accounts starting with 15 and the running line number otherwise.
            slipLine.bind(QStringLiteral("KAYNO"), s)
                .bind(QStringLiteral("HARNO"), lineNumber)
                .bind(QStringLiteral("HESKOD"), account)
                .bind(QStringLiteral("SICIL"),
                      account.startsWith(QLatin1String("15")) ? 0 : lineNumber)
                .bind(QStringLiteral("MIKTAR"), double(1 + (s + h) % 40))
                .bind(QStringLiteral("BFIYAT"), 5.0 + ((s + h) % 200) * 2.5)
                .bind(QStringLiteral("KDV"), 1.0 + (s + h) % 9)
                .execute();
        }
        commitNow(lineNumber);
    }
    // The final commit ends the transaction; openYear detaches right after.
    tr.commit();
}

// Attaches to the cached year, making it first when it is not there yet.
void openYear(db::Database &database)
{
    const QString path = cachedYearPath();
    if (!QFileInfo::exists(path)) {
        // Made under another name and renamed when complete, so that an interrupted fill is
        // never taken for a finished one.
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        std::fprintf(stderr, "Filling the benchmark year into %s (once) ...\n",
                     qPrintable(QDir::toNativeSeparators(path)));
        // The data layer makes the empty database with its schema and reference rows. It is then
        // filled through a separate attachment that is detached before the rename.
        data::createDatabaseFile(partial);
        {
            db::Database filling;
            filling.attach(paramsFor(partial));
            fillYear(filling);
            filling.detach();
        }
        // A failed rename throws a DbError, which main reports before any benchmark runs.
        if (!QFile::rename(partial, path))
            throw db::DbError(QStringLiteral("Cannot rename %1").arg(partial));
    }
    // The caller's database ends attached to the finished file, whether it was just made or
    // already cached.
    database.attach(paramsFor(path));
}

// ---------------------------------------------------------------------------------------------
// The raw loop: the OO API with nothing in between

struct RawColumn
{
    // SQL type with the low bit cleared. In the OO API that bit only marks a nullable column, so
    // switching on the bare type covers both.
    unsigned type;
    // Negative for scaled numbers: -2 means the stored integer counts hundredths.
    int scale;
    // Byte length of the data; for CHAR this is the padded width that decode trims.
    unsigned length;
    // Where the column's data starts in the output message buffer.
    unsigned offset;
    // Where the column's short null indicator lies in the same buffer.
    unsigned nullOffset;
};

// Runs one prepared statement straight on the OO API and turns each fetched row into a
// QVariantList, as the baseline the db::Query layer is measured against. It is built once per
// benchmark and run any number of times on the same transaction, with an optional integer
// parameter set before a run. Errors throw Firebird::FbException through the ThrowStatusWrapper.
class RawQuery
{
public:
    // Prepares on the transaction's own attachment and reads both message layouts once. The
    // buffers are sized from these layouts, and each output column's type, scale and offsets are
    // cached, so decoding needs no metadata calls per row.
    RawQuery(db::Transaction &transaction, const char *sql)
        : m_transaction(transaction), m_status(m_master->getStatus())
    {
        Firebird::ITransaction *tra = transaction.impl()->ensureStarted();
        Firebird::IAttachment *att = transaction.impl()->attachment();
        m_statement = att->prepare(&m_status, tra, 0, sql, SQL_DIALECT_V6,
                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_input = m_statement->getInputMetadata(&m_status);
        m_output = m_statement->getOutputMetadata(&m_status);
        m_inputBuffer.resize(m_input->getMessageLength(&m_status));
        m_outputBuffer.resize(m_output->getMessageLength(&m_status));
        for (unsigned i = 0, n = m_output->getCount(&m_status); i < n; ++i) {
            m_columns.push_back(
                {m_output->getType(&m_status, i) & ~1u, m_output->getScale(&m_status, i),
                 m_output->getLength(&m_status, i), m_output->getOffset(&m_status, i),
                 m_output->getNullOffset(&m_status, i)});
        }
        // Only the first input parameter's offsets are kept; a statement without parameters leaves
        // both at 0.
        m_inputOffset = m_input->getCount(&m_status) ? m_input->getOffset(&m_status, 0) : 0;
        m_inputNullOffset = m_input->getCount(&m_status) ? m_input->getNullOffset(&m_status, 0) : 0;
    }

    // Each run closes its own cursor, so only the statement, the two metadata objects and the
    // status remain to release.
    ~RawQuery()
    {
        m_statement->free(&m_status);
        m_input->release();
        m_output->release();
        m_status.dispose();
    }

    // The benchmark queries take at most one INTEGER parameter.
    void setIntParameter(int value)
    {
        // A zero null indicator marks the parameter as present. The value stays in the buffer for
        // every later run until it is set again.
        std::memcpy(m_inputBuffer.data() + m_inputOffset, &value, sizeof value);
        std::memset(m_inputBuffer.data() + m_inputNullOffset, 0, sizeof(short));
    }

    template <typename RowSink> void run(RowSink &&sink)
    {
        // Opens a new cursor per run with the current input buffer, so BM_FileMaterialLines can
        // reopen after each setIntParameter.
        Firebird::ITransaction *tra = m_transaction.impl()->ensureStarted();
        Firebird::IResultSet *cursor =
            m_statement->openCursor(&m_status, tra, m_input, m_inputBuffer.data(), m_output, 0);
        // One row object is reused and cleared per fetch, so a sink that keeps rows has to copy
        // them, as push_back does in the benchmarks.
        QVariantList row;
        // Any result other than RESULT_OK, including the end of data, ends the loop.
        while (cursor->fetchNext(&m_status, m_outputBuffer.data()) ==
               Firebird::IStatus::RESULT_OK) {
            row.clear();
            row.reserve(qsizetype(m_columns.size()));
            for (const RawColumn &c : m_columns)
                row.append(decode(c));
            sink(row);
        }
        cursor->close(&m_status);
    }

private:
    // Reads a value of type T at a byte offset of the output buffer; memcpy keeps the read valid
    // whatever the offset's alignment.
    template <typename T> T at(unsigned offset) const
    {
        T v;
        std::memcpy(&v, m_outputBuffer.data() + offset, sizeof v);
        return v;
    }

    QVariant decode(const RawColumn &c) const
    {
        // A non-zero indicator means NULL and yields an invalid QVariant.
        if (at<short>(c.nullOffset))
            return {};
        const char *p = reinterpret_cast<const char *>(m_outputBuffer.data()) + c.offset;
        // Powers of ten indexed by the negated scale; the table covers scales down to -6.
        static const double tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        switch (c.type) {
        case SQL_VARYING:
            // A VARCHAR holds a two-byte length followed by the bytes. The length is read at the
            // column offset, and the text starts two bytes later.
            return QString::fromUtf8(p + 2, at<quint16>(c.offset));
        case SQL_TEXT: {
            // CHAR values are padded with blanks to their full length, so trailing blanks are
            // trimmed.
            qsizetype n = c.length;
            while (n > 0 && p[n - 1] == ' ')
                --n;
            return QString::fromUtf8(p, n);
        }
        case SQL_SHORT:
            // A scaled integer becomes a double: an INTEGER 12345 with scale -2 reads as 123.45.
            // Unscaled values keep an integer QVariant.
            return c.scale ? QVariant(at<qint16>(c.offset) / tens[-c.scale])
                           : QVariant(int(at<qint16>(c.offset)));
        case SQL_LONG:
            return c.scale ? QVariant(at<qint32>(c.offset) / tens[-c.scale])
                           : QVariant(at<qint32>(c.offset));
        case SQL_INT64:
            return c.scale ? QVariant(at<qint64>(c.offset) / tens[-c.scale])
                           : QVariant(at<qint64>(c.offset));
        case SQL_DOUBLE:
            return at<double>(c.offset);
        case SQL_TYPE_DATE:
            // Adds a fixed offset that turns the server's day count into the Julian day number
            // QDate takes.
            return QDate::fromJulianDay(qint64(at<ISC_DATE>(c.offset)) + 2400001);
        // Any type not listed here, such as timestamps or blobs, reads as an invalid QVariant.
        default:
            return {};
        }
    }

    db::Transaction &m_transaction;
    // Must stay declared before m_status, whose initializer in the constructor calls getStatus on
    // it.
    Firebird::IMaster *m_master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper m_status;
    Firebird::IStatement *m_statement = nullptr;
    Firebird::IMessageMetadata *m_input = nullptr;
    Firebird::IMessageMetadata *m_output = nullptr;
    std::vector<unsigned char> m_inputBuffer;
    std::vector<unsigned char> m_outputBuffer;
    unsigned m_inputOffset = 0;
    unsigned m_inputNullOffset = 0;
    std::vector<RawColumn> m_columns;
};

// ---------------------------------------------------------------------------------------------
// The runs

struct BenchYear
{
    // Fills the cached year if needed and attaches. The transaction made here is shared by every
    // benchmark's raw side and layer side.
    BenchYear()
    {
        openYear(database);
        transaction = std::make_unique<db::Transaction>(database);
    }
    db::Database database;
    std::unique_ptr<db::Transaction> transaction;
};

// Built once, on the first call. main calls it before any timing, so the fill and the attach never
// fall inside a measured benchmark, and a failure surfaces there as a DbError.
BenchYear &year()
{
    static BenchYear y;
    return y;
}

using Clock = std::chrono::steady_clock;

// Times both sides in every iteration and reports their ratio.
template <typename RawSide, typename LayerSide>
void compare(benchmark::State &state, RawSide raw, LayerSide layer)
{
    double rawSeconds = 0;
    double layerSeconds = 0;
    qint64 rows = 0;
    // Raw first, then layer, back to back in each iteration. The library still times the whole
    // iteration; the extra clock reads keep the two sums below apart.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const qint64 rawRows = raw();
        const auto t1 = Clock::now();
        const qint64 layerRows = layer();
        const auto t2 = Clock::now();
        // Equal row counts per iteration are the only agreement check; field values are not
        // compared.
        if (rawRows != layerRows) {
            state.SkipWithError("the layer and the raw loop read different row counts");
            return;
        }
        rows = layerRows;
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        layerSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // raw_ms and layer_ms are mean times per iteration. For example, 5 iterations summing 1.2 s of
    // raw time give raw_ms 240.
    const double n = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["raw_ms"] = rawSeconds / n * 1e3;
    state.counters["layer_ms"] = layerSeconds / n * 1e3;
    // A ratio of the summed times, which equals the ratio of the means.
    state.counters["ratio"] = layerSeconds / rawSeconds;
}

// Runs a benchmark body; a database error ends that benchmark with Firebird's message.
template <typename Body> void guarded(benchmark::State &state, Body body)
{
    // Firebird::FbException comes from RawQuery's status wrapper and gets its message through
    // StatusReader; db::DbError comes from the layer. Any other exception passes through.
    try {
        body();
    } catch (const Firebird::FbException &e) {
        state.SkipWithError(qPrintable(db::StatusReader::toError(e.getStatus()).message()));
    } catch (const db::DbError &e) {
        state.SkipWithError(qPrintable(e.message()));
    }
}

// A whole list into memory: every row, every field, in column order.
void listQuery(benchmark::State &state, const char *sql)
{
    // Both sides read on the same transaction into one vector, which is cleared before each side
    // so that keeping the copies costs both sides the same.
    db::Transaction &tr = *year().transaction;
    RawQuery raw(tr, sql);
    db::Query query(tr, QString::fromUtf8(sql));
    std::vector<QVariantList> rows;
    // 250 000 is above the largest list here, the 200 000 TASHAR lines, so the vector never
    // reallocates during timing.
    rows.reserve(250000);
    compare(
        state,
        [&] {
            rows.clear();
            raw.run([&](const QVariantList &row) { rows.push_back(row); });
            return qint64(rows.size());
        },
        [&] {
            rows.clear();
            for (query.open(); !query.eof(); query.next())
                rows.push_back(query.row());
            return qint64(rows.size());
        });
}

// Returns all 50 000 files; the LEFT JOIN keeps a file even when its unit row is missing.
const char procurementList[] =
    "SELECT KAYNO,SAYI,TARIH,ISTAN,YAKMAL,ISTUR,ISSEK,BIRIM,DRM FROM ONAY O "
    "LEFT JOIN BIRIM B ON(B.BKOD=O.BKOD) ORDER BY TARIH DESC";

void BM_ProcurementList(benchmark::State &state)
{
    listQuery(state, procurementList);
}

// The list grid reading its columns by name, as the screens do.
void BM_ProcurementListByName(benchmark::State &state)
{
    // Runs the same query, but the layer side looks up each of the nine columns by name for every
    // row, 450 000 lookups per pass. The raw side is unchanged, so the ratio shows the cost of
    // lookup by name.
    db::Transaction &tr = *year().transaction;
    RawQuery raw(tr, procurementList);
    db::Query query(tr, QString::fromUtf8(procurementList));
    const QStringList names = {
        QStringLiteral("KAYNO"), QStringLiteral("SAYI"),   QStringLiteral("TARIH"),
        QStringLiteral("ISTAN"), QStringLiteral("YAKMAL"), QStringLiteral("ISTUR"),
        QStringLiteral("ISSEK"), QStringLiteral("BIRIM"),  QStringLiteral("DRM")};
    std::vector<QVariantList> rows;
    // One row per file.
    rows.reserve(FileCount);
    compare(
        state,
        [&] {
            rows.clear();
            raw.run([&](const QVariantList &row) { rows.push_back(row); });
            return qint64(rows.size());
        },
        [&] {
            rows.clear();
            for (query.open(); !query.eof(); query.next()) {
                QVariantList row;
                row.reserve(names.size());
                for (const QString &name : names)
                    row.append(query.field(name).value());
                rows.push_back(std::move(row));
            }
            return qint64(rows.size());
        });
}

void BM_SlipList(benchmark::State &state)
{
    // All slips are dated in 2024 and have TUR G or Ç, so neither condition drops a row and the
    // list has 20 000 rows.
    listQuery(state, "SELECT T.KAYNO,T.FISNO,T.TARIH,T.TUR,CESIT,FIRMA,BIRIM,TUTAR FROM TISLEM T "
                     "LEFT JOIN BIRIM B ON(B.BKOD=T.BKOD) "
                     "LEFT JOIN CESIT C ON(C.CESKOD=T.CESKOD) "
                     "LEFT JOIN FIRMA G ON(G.FKOD=T.KURKOD) "
                     "WHERE T.TUR<>'D' AND EXTRACT(YEAR FROM TARIH)=2024 ORDER BY FISNO");
}

void BM_SlipLines(benchmark::State &state)
{
    // Returns every one of the 200 000 slip lines.
    listQuery(state, "SELECT KAYNO,HARNO,HESKOD,SICIL,OLCU,MIKTAR,BFIYAT,KDVOR,KDV FROM TASHAR "
                     "ORDER BY HARNO");
}

// Many small opens: the material lines of one file after another (bind, open, ten rows).
void BM_FileMaterialLines(benchmark::State &state)
{
    // SKOD and OLCU are qualified: STOK has them too.
    const char sql[] = "SELECT F.SKOD,STOKADI,MIKTAR,F.OLCU,FIYAT,YAKMAL,HARNO,BKOD,"
                       "(MIKTAR*YAKMAL) TOPLAM FROM MALZEME F "
                       "LEFT JOIN STOK S ON(S.SKOD=F.SKOD) WHERE KAYNO=? ORDER BY HARNO";
    // Keys are k * 97 for k = 1..500, that is 97..48 500, all existing files with ten lines each.
    // Each pass reads 5 000 rows from 500 opens.
    constexpr int Files = 500;
    db::Transaction &tr = *year().transaction;
    RawQuery raw(tr, sql);
    // The layer takes named parameters, so the single ? becomes :FK, which is bound as FK below.
    db::Query query(tr, QString::fromUtf8(sql).replace(u'?', QStringLiteral(":FK")));
    std::vector<QVariantList> rows;
    rows.reserve(Files * LinesPerFile);
    compare(
        state,
        [&] {
            rows.clear();
            for (int k = 1; k <= Files; ++k) {
                // The raw side sets the same keys in the same order as the layer side.
                raw.setIntParameter(k * 97);
                raw.run([&](const QVariantList &row) { rows.push_back(row); });
            }
            return qint64(rows.size());
        },
        [&] {
            rows.clear();
            for (int k = 1; k <= Files; ++k) {
                query.bind(QStringLiteral("FK"), k * 97);
                for (query.open(); !query.eof(); query.next())
                    rows.push_back(query.row());
            }
            return qint64(rows.size());
        });
}

void registerBenchmarks()
{
    using Run = void (*)(benchmark::State &);
    // Registered at run time so that each body is wrapped by guarded. MinTime(2.0) lets the
    // library choose how many iterations to run until at least two seconds are spent.
    const std::pair<const char *, Run> runs[] = {
        {"BM_ProcurementList", &BM_ProcurementList},
        {"BM_ProcurementListByName", &BM_ProcurementListByName},
        {"BM_SlipList", &BM_SlipList},
        {"BM_SlipLines", &BM_SlipLines},
        {"BM_FileMaterialLines", &BM_FileMaterialLines},
    };
    for (const auto &[name, run] : runs) {
        // run is captured by value, since the registered lambda outlives the loop variable.
        benchmark::RegisterBenchmark(
            name, [run = run](benchmark::State &state) { guarded(state, [&] { run(state); }); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
}

} // namespace

// Registration comes before Initialize and before the run. Unrecognized command-line arguments end
// the program with exit code 1.
int main(int argc, char **argv)
{
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        year(); // fill (first run only) and attach before any timing
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "The benchmark year could not be prepared:\n%s\n",
                     qPrintable(e.message()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
