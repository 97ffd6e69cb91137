/*
 * Wraps one Firebird attachment made through the dispatcher provider. attach and create first
 * detach any previous attachment, build a parameter block with XpbBuilder and make the call inside
 * a ServerCall for the target's port. Only after that call succeeds do they record the port, the
 * parameters and a new attachment number. detach and drop roll back the attachment's registered
 * transactions before ending it. Every Firebird call reports through the Impl's shared FbStatus,
 * which check() turns into a db::DbError.
 */
#include "db/database.h"

#include "db/database_p.h"
#include "db/servercall_p.h"
#include "db/serverwatch.h"
#include "db/transaction_p.h"

#include <QFile>

#include <ibase.h>
#include <iberror.h>

namespace db {

namespace {

// Holds an IXpbBuilder for the time of one call.
class XpbBuilder
{
public:
    // The builder lives only as long as this object: the destructor disposes of it, and copying is
    // refused so it is disposed of once.
    XpbBuilder(FbStatus &status, unsigned kind) : m_status(status)
    {
        m_builder = fbUtil()->getXpbBuilder(status.get(), kind, nullptr, 0);
        status.check();
    }
    ~XpbBuilder() { m_builder->dispose(); }
    XpbBuilder(const XpbBuilder &) = delete;
    XpbBuilder &operator=(const XpbBuilder &) = delete;

    void addString(unsigned char tag, const QString &value)
    {
        // Values go into the parameter block as UTF-8 text.
        m_builder->insertString(m_status.get(), tag, value.toUtf8().constData());
        m_status.check();
    }
    void addInt(unsigned char tag, int value)
    {
        m_builder->insertInt(m_status.get(), tag, value);
        m_status.check();
    }
    unsigned length() { return m_builder->getBufferLength(m_status.get()); }
    const unsigned char *buffer() { return m_builder->getBuffer(m_status.get()); }

private:
    FbStatus &m_status;
    Firebird::IXpbBuilder *m_builder;
};

// User and password are added only when given, so an empty password sends no password tag; an
// empty charset still sends UTF8 as the connection character set.
void addConnectionTags(XpbBuilder &dpb, const ConnectionParams &params)
{
    if (!params.user.isEmpty())
        dpb.addString(isc_dpb_user_name, params.user);
    if (!params.password.isEmpty())
        dpb.addString(isc_dpb_password, params.password);
    dpb.addString(isc_dpb_lc_ctype,
                  params.charset.isEmpty() ? QStringLiteral("UTF8") : params.charset);
}

} // namespace

Database::Impl::~Impl()
{
    rollbackTransactions();
    const ServerCall call(serverPort);
    endOrRelease(attachment, status, [](auto *a, auto *s) { a->detach(s); });
    // A transaction that outlives this attachment finds a null back pointer instead of the freed
    // Impl.
    for (Transaction::Impl *transaction : transactions)
        transaction->databaseImpl = nullptr;
}

Firebird::IAttachment *Database::Impl::attachmentOrThrow() const
{
    if (!attachment)
        throwOwnError(QStringLiteral("Veritabanı bağlantısı açık değil."), {isc_bad_db_handle});
    return attachment.get();
}

void Database::Impl::rollbackTransactions()
{
    for (Transaction::Impl *transaction : transactions)
        transaction->rollbackQuietly();
}

Database::Database() : m_impl(std::make_unique<Impl>()) {}

Database::~Database() = default;

Database::Database(Database &&) noexcept = default;

Database &Database::operator=(Database &&) noexcept = default;

void Database::attach(const ConnectionParams &params)
{
    // A moved-from Database has no Impl; a fresh one is made so that it can be attached again.
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    if (m_impl->attachment)
        detach();
    Impl &d = *m_impl;
    if (!d.provider)
        d.provider.reset(fbMaster()->getDispatcher());

    XpbBuilder dpb(d.status, Firebird::IXpbBuilder::DPB);
    addConnectionTags(dpb, params);
    const QByteArray database = QFile::encodeName(params.database);
    const int port = serverPort(database.constData());
    {
        const ServerCall call(port);
        // The ServerCall spans only the Firebird call, and the status is checked after it ends. On
        // failure the port, the params and the attachment number are left unchanged.
        d.attachment.reset(d.provider->attachDatabase(d.status.get(), database.constData(),
                                                      dpb.length(), dpb.buffer()));
    }
    d.status.check();
    ++d.attachmentNumber;
    d.serverPort = port;
    d.params = params;
}

void Database::create(const ConnectionParams &params, const QString &defaultCharset, int pageSize)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    if (m_impl->attachment)
        detach();
    Impl &d = *m_impl;
    if (!d.provider)
        d.provider.reset(fbMaster()->getDispatcher());

    XpbBuilder dpb(d.status, Firebird::IXpbBuilder::DPB);
    addConnectionTags(dpb, params);
    // Dialect 3 and the page size (8192 by default) are set when the file is created; the default
    // character set is sent only when it is not empty.
    dpb.addInt(isc_dpb_sql_dialect, SQL_DIALECT_V6);
    dpb.addInt(isc_dpb_page_size, pageSize);
    if (!defaultCharset.isEmpty())
        dpb.addString(isc_dpb_set_db_charset, defaultCharset);
    const QByteArray database = QFile::encodeName(params.database);
    const int port = serverPort(database.constData());
    {
        const ServerCall call(port);
        d.attachment.reset(d.provider->createDatabase(d.status.get(), database.constData(),
                                                      dpb.length(), dpb.buffer()));
    }
    d.status.check();
    ++d.attachmentNumber;
    d.serverPort = port;
    d.params = params;
}

void Database::detach()
{
    if (!m_impl || !m_impl->attachment)
        return;
    Impl &d = *m_impl;
    d.rollbackTransactions();
    // A broken connection cannot be detached cleanly; it is let go of all the same.
    {
        const ServerCall call(d.serverPort);
        d.attachment->detach(d.status.get());
    }
    // On failure the status is cleared for the next call and the attachment reference is let go
    // all the same, so isAttached() is false before the error is thrown.
    if (d.status.failed()) {
        DbError error = StatusReader::toError(d.status.get());
        d.status.clear();
        d.attachment.reset();
        throw error;
    }
    // A successful detach ends the attachment interface itself, so the pointer is forgotten rather
    // than released a second time.
    d.attachment.forget();
}

void Database::drop()
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    Impl &d = *m_impl;
    // Throws the not-attached error before any transaction is rolled back.
    Firebird::IAttachment *attachment = d.attachmentOrThrow();
    d.rollbackTransactions();
    {
        const ServerCall call(d.serverPort);
        attachment->dropDatabase(d.status.get());
    }
    d.status.check(); // still attached when the file could not be dropped (in use elsewhere)
    d.attachment.forget();
}

bool Database::isAttached() const
{
    return m_impl && m_impl->attachment;
}

const ConnectionParams &Database::params() const
{
    static const ConnectionParams none;
    // Without an Impl, a shared default ConnectionParams is returned: no database, user SYSDBA,
    // charset UTF8.
    return m_impl ? m_impl->params : none;
}

} // namespace db
