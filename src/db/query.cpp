/*
 * Runs SQL through a Firebird prepared statement on behalf of a Query. Impl keeps the statement,
 * its input and output message buffers and an optional cursor, and it registers itself in its
 * transaction's query list so that it can be detached with transactionGone(). Both execute() and
 * open() go through start(), which closes any cursor, starts the transaction, prepares on first
 * use or after the attachment changed, and encodes the bound values into the input buffer. Rows
 * then land in the output buffer one fetch at a time, and each field is decoded only when asked
 * for. Server calls are wrapped in a ServerCall so that they can be watched.
 */
#include "db/query.h"

#include "db/query_p.h"
#include "db/servercall_p.h"

#include <ibase.h>
#include <iberror.h>

#include <algorithm>

namespace db {

namespace {

// Only these two statement types produce a cursor. Anything else, EXECUTE PROCEDURE included, runs
// through executeStatement() and leaves at most one row in the output buffer.
bool returnsRows(unsigned statementType)
{
    return statementType == isc_info_sql_stmt_select ||
           statementType == isc_info_sql_stmt_select_for_upd;
}

} // namespace

Query::Impl::Impl(Transaction &transaction) : transaction(transaction), tr(transaction.impl())
{
    // Registers with the transaction's list. The destructor removes the entry again.
    tr->queries.push_back(this);
}

Query::Impl::~Impl()
{
    // The cursor is closed before the statement it was opened from is freed. The list is touched
    // only while tr is set, because after transactionGone() there is no list to leave.
    closeCursorQuietly();
    freeStatement();
    if (tr) {
        auto &list = tr->queries;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

Transaction::Impl &Query::Impl::transactionImpl() const
{
    // tr is null once transactionGone() has run. Any further use then fails with an own error
    // instead of reaching the transaction.
    if (!tr)
        throwOwnError(QStringLiteral("Sorgunun işlemi (transaction) artık yok."));
    return *tr;
}

void Query::Impl::setSql(const QString &text)
{
    // Changing the text drops the cursor and the statement, so the next start() prepares anew.
    // Values are reset, one per distinct name: ":A + :B + :A" gives two values.
    closeCursorQuietly();
    freeStatement();
    positional = toPositionalSql(text);
    sql = text;
    values.assign(positional.names.size(), QVariant());
}

void Query::Impl::freeStatement()
{
    // endOrRelease frees the statement, or only releases the reference if freeing fails, so the
    // statement is gone either way and no error is thrown. Clearing preparedOn and the slots
    // leaves nothing described.
    inputMetadata.reset();
    outputMetadata.reset();
    const ServerCall call(serverPort());
    endOrRelease(statement, status, [](auto *st, auto *s) { st->free(s); });
    preparedOn = nullptr;
    inputSlots.clear();
    outputSlots.clear();
    outputNames.clear();
}

void Query::Impl::prepare(Firebird::IAttachment *attachment, Firebird::ITransaction *tra)
{
    // The original text is checked here. positional.sql is what the server receives, with each
    // :NAME replaced by '?'.
    if (sql.trimmed().isEmpty())
        throwOwnError(QStringLiteral("Sorgunun SQL metni boş."));
    const QByteArray text = positional.sql.toUtf8();
    const ServerCall call(serverPort());
    // The ServerCall above covers every server call from here to the end of the method. Metadata
    // is prefetched along with the prepare.
    statement.reset(attachment->prepare(status.get(), tra, static_cast<unsigned>(text.size()),
                                        text.constData(), SQL_DIALECT_V6,
                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    status.check();
    statementType = statement->getType(status.get());
    status.check();

    // Input: fixed-length text parameters become VARCHAR so that no padding is needed.
    inputMetadata.reset(statement->getInputMetadata(status.get()));
    status.check();
    const std::vector<Slot> described = readSlots(inputMetadata.get(), status);
    // Only when some parameter is CHAR: the builder starts from the described metadata and
    // switches those slots to nullable VARCHAR (SQL_VARYING + 1, the low bit being the nullable
    // flag). The metadata it builds then replaces the described one.
    if (std::any_of(described.begin(), described.end(),
                    [](const Slot &s) { return s.type == SQL_TEXT; })) {
        FbRef<Firebird::IMetadataBuilder> builder(inputMetadata->getBuilder(status.get()));
        status.check();
        for (unsigned i = 0; i < described.size(); ++i) {
            if (described[i].type == SQL_TEXT)
                builder->setType(status.get(), i, SQL_VARYING + 1);
        }
        status.check();
        inputMetadata.reset(builder->getMetadata(status.get()));
        status.check();
    }
    // Slots and buffer size are read again from the possibly rebuilt metadata, since VARCHAR slots
    // change offsets and the message length.
    inputSlots = readSlots(inputMetadata.get(), status);
    inputBuffer.assign(inputMetadata->getMessageLength(status.get()), 0);
    status.check();
    // Each '?' in the sent text must match one described input. For example, three markers but two
    // described inputs throws.
    if (inputSlots.size() != positional.markers.size())
        throwOwnError(QStringLiteral("Parametre sayısı SQL ile uyuşmuyor."));

    outputMetadata.reset(statement->getOutputMetadata(status.get()));
    status.check();
    outputSlots = readSlots(outputMetadata.get(), status);
    outputBuffer.assign(outputMetadata->getMessageLength(status.get()), 0);
    status.check();
    // Aliases are stored in output-slot order, so fieldIndex() returns a slot number directly.
    outputNames.reserve(outputSlots.size());
    for (unsigned i = 0; i < outputSlots.size(); ++i) {
        const char *alias = outputMetadata->getAlias(status.get(), i);
        status.check();
        outputNames.push_back(QString::fromUtf8(alias));
    }
}

void Query::Impl::prepareAndBind(Firebird::ITransaction *tra)
{
    Firebird::IAttachment *attachment = transactionImpl().attachment();
    // Both the attachment pointer and the database's attachment number must match. The number
    // tells a new attachment apart even if it lands on the same address.
    const quint64 attachmentNumber = tr->databaseImpl->attachmentNumber;
    if (statement && (preparedOn != attachment || preparedOnNumber != attachmentNumber))
        freeStatement();
    if (!statement) {
        try {
            prepare(attachment, tra);
        } catch (...) {
            freeStatement(); // never keep a half-described statement
            throw;
        }
        preparedOn = attachment;
        preparedOnNumber = attachmentNumber;
    }

    // Every marker is encoded, so a name that is used twice is written into two slots from one
    // value. For example, markers {0,1,0} put values[0] into slots 0 and 2.
    BlobContext blobs{attachment, tra, status, serverPort()};
    for (size_t i = 0; i < inputSlots.size(); ++i) {
        const int name = positional.markers[i];
        encodeParameter(values[name], inputSlots[i], inputBuffer.data(), blobs,
                        positional.names.at(name));
    }
}

void Query::Impl::fetch()
{
    int result;
    {
        // This ServerCall covers only the fetch. The error handling and closing below open their
        // own calls.
        const ServerCall call(serverPort());
        result = cursor->fetchNext(status.get(), outputBuffer.data());
    }
    // RESULT_OK means a row now sits in outputBuffer. On an error, DbError is built before the
    // status is cleared and the cursor closed, so the thrown error keeps the server's message.
    if (result == Firebird::IStatus::RESULT_OK) {
        onRow = true;
        return;
    }
    onRow = false;
    if (result == Firebird::IStatus::RESULT_ERROR) {
        DbError error = StatusReader::toError(status.get());
        status.clear();
        closeCursorQuietly();
        throw error;
    }
    closeCursorQuietly(); // past the last row: give the server its resources back
}

void Query::Impl::closeCursorQuietly()
{
    // A failure while closing is swallowed by endOrRelease. The cursor reference is gone either
    // way, and that reference is what next() and isOpen() check.
    onRow = false;
    const ServerCall call(serverPort());
    endOrRelease(cursor, status, [](auto *c, auto *s) { c->close(s); });
}

void Query::Impl::transactionGone()
{
    // The cursor is closed while the transaction is still reachable, then tr is cleared. After
    // that, serverPort() gives 0 and transactionImpl() throws.
    closeCursorQuietly();
    tr = nullptr;
}

const Slot &Query::Impl::outputSlot(int index) const
{
    // Negative indexes and indexes at or past fieldCount() throw an own error.
    if (index < 0 || size_t(index) >= outputSlots.size())
        throwOwnError(QStringLiteral("Alan numarası geçersiz: %1").arg(index));
    return outputSlots[index];
}

QVariant Query::Impl::decode(int index) const
{
    const Slot &slot = outputSlot(index);
    // Reading without a current row throws instead of returning stale buffer bytes. Blobs are read
    // over the attachment the statement was prepared on, and over the transaction if it still
    // exists.
    if (!onRow)
        throwOwnError(QStringLiteral("Okunacak kayıt yok."));
    BlobContext blobs{preparedOn, tr ? tr->transaction.get() : nullptr, status, serverPort()};
    return decodeField(slot, outputBuffer.data(), blobs);
}

Query::Query(Transaction &transaction, const QString &sql)
    : m_impl(std::make_unique<Impl>(transaction))
{
    // With empty text no parameters exist until setSql() is called.
    if (!sql.isEmpty())
        m_impl->setSql(sql);
}

Query::~Query() = default;

void Query::setSql(const QString &sql)
{
    m_impl->setSql(sql);
}

QString Query::sql() const
{
    return m_impl->sql;
}

QStringList Query::parameterNames() const
{
    return m_impl->positional.names;
}

Query &Query::bind(const QString &name, const QVariant &value)
{
    const QStringList &names = m_impl->positional.names;
    // A leading ':' is dropped, so bind(":G", v) and bind("G", v) reach the same name. The value
    // reaches every marker of that name at the next start().
    QStringView key(name);
    if (key.startsWith(u':'))
        key = key.mid(1);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(key, Qt::CaseInsensitive) == 0) {
            m_impl->values[i] = value;
            return *this;
        }
    }
    throwOwnError(QStringLiteral("Sorguda :%1 adlı parametre yok.").arg(key));
}

void Query::clearBindings()
{
    // Every value goes back to the invalid QVariant that setSql() gives it.
    std::fill(m_impl->values.begin(), m_impl->values.end(), QVariant());
}

Firebird::ITransaction *Query::Impl::start()
{
    // Closing first lets a query run again while its previous cursor is still open.
    closeCursorQuietly();
    Firebird::ITransaction *tra = transactionImpl().ensureStarted();
    prepareAndBind(tra);
    return tra;
}

void Query::Impl::openCursor(Firebird::ITransaction *tra)
{
    const ServerCall call(serverPort());
    cursor.reset(statement->openCursor(status.get(), tra, inputMetadata.get(), inputBuffer.data(),
                                       outputMetadata.get(), 0));
    status.check();
    fetch();
}

int Query::Impl::executeStatement(Firebird::ITransaction *tra)
{
    // A statement with output columns but no cursor, such as EXECUTE PROCEDURE or ... RETURNING,
    // writes its one row straight into outputBuffer.
    const bool hasOutput = !outputSlots.empty();
    const ServerCall call(serverPort());
    statement->execute(status.get(), tra, inputMetadata.get(), inputBuffer.data(),
                       hasOutput ? outputMetadata.get() : nullptr,
                       hasOutput ? outputBuffer.data() : nullptr);
    status.check();
    onRow = hasOutput; // EXECUTE PROCEDURE / ... RETURNING: one row to read
    const ISC_UINT64 affected = statement->getAffectedRecords(status.get());
    status.check();
    // The server's 64-bit count is narrowed to int.
    return static_cast<int>(affected);
}

int Query::execute()
{
    Impl &d = *m_impl;
    Firebird::ITransaction *tra = d.start();
    if (returnsRows(d.statementType)) {
        d.openCursor(tra); // stands on the first row like open()
        return 0;
    }
    return d.executeStatement(tra);
}

void Query::open()
{
    Impl &d = *m_impl;
    Firebird::ITransaction *tra = d.start();
    if (returnsRows(d.statementType))
        d.openCursor(tra);
    else
        d.executeStatement(tra); // EXECUTE PROCEDURE and friends: at most one row
}

bool Query::eof() const
{
    return !m_impl->onRow;
}

bool Query::next()
{
    Impl &d = *m_impl;
    // After a single-row result, or after fetch() closed the cursor at the end, no cursor exists,
    // so next() only leaves the current row.
    if (!d.cursor) {
        d.onRow = false; // a single-row result, or already past the end
        return false;
    }
    d.fetch();
    return d.onRow;
}

void Query::close()
{
    m_impl->closeCursorQuietly();
}

bool Query::isOpen() const
{
    // A query counts as open while a cursor exists, or while a single row from executeStatement()
    // is still current.
    return static_cast<bool>(m_impl->cursor) || m_impl->onRow;
}

int Query::fieldCount() const
{
    return static_cast<int>(m_impl->outputSlots.size());
}

QString Query::fieldName(int index) const
{
    // Called only so that an out-of-range index throws before outputNames is indexed.
    m_impl->outputSlot(index);
    return m_impl->outputNames[index];
}

int Query::fieldIndex(const QString &name) const
{
    const std::vector<QString> &names = m_impl->outputNames;
    // Exact spelling first: the common case, and cheaper than folding case.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    // The second pass ignores case. With aliases "A" and "a", the name "a" matches index 1 in the
    // first pass, and "A" matches index 0.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

Field Query::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throwOwnError(QStringLiteral("Sorgu sonucunda %1 adlı alan yok.").arg(name));
    // decode() throws when no row is current.
    return Field(m_impl->decode(index));
}

Field Query::field(int index) const
{
    return Field(m_impl->decode(index));
}

QVariantList Query::row() const
{
    QVariantList result;
    const int count = fieldCount();
    result.reserve(count);
    // Each field is decoded in turn, so this throws like field() when no row is current.
    for (int i = 0; i < count; ++i)
        result.append(m_impl->decode(i));
    return result;
}

Transaction &Query::transaction() const
{
    return m_impl->transaction;
}

QVariant scalar(Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    // Each map key goes through bind(), so an unknown name throws. After open() the query stands
    // on its first row, and only field 0 of that row is returned.
    Query query(transaction, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.bind(it.key(), it.value());
    query.open();
    if (query.eof())
        return {};
    return query.field(0).value();
}

int exec(Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    Query query(transaction, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.bind(it.key(), it.value());
    return query.execute();
}

qint64 nextGeneratorValue(Transaction &transaction, const QString &generatorName)
{
    // The name is pasted into the SQL text rather than bound, so only ASCII letters, digits, '_'
    // and '$' are accepted, and an empty name is refused.
    const bool plain = !generatorName.isEmpty() &&
                       std::all_of(generatorName.begin(), generatorName.end(), [](QChar c) {
                           return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                                  (c >= u'0' && c <= u'9') || c == u'_' || c == u'$';
                       });
    if (!plain)
        throwOwnError(QStringLiteral("Geçersiz üreteç adı: %1").arg(generatorName));
    const QVariant value =
        scalar(transaction,
               QStringLiteral("SELECT GEN_ID(%1,1) YENINO FROM RDB$DATABASE").arg(generatorName));
    // A NULL result converts to 0.
    return value.toLongLong();
}

} // namespace db
