#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

// A failure reported by Firebird (or by this layer, with gdsCode 0). Carries Firebird's own
// message text, the first GDS code of the status vector and the SQLCODE.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &message, long gdsCode = 0, int sqlCode = 0);
    // A lock conflict found by the program itself (a row another workstation holds
    // uncommitted): shown with the lock message.
    static DbError lockConflict(const QString &message);

    QString message() const { return m_message; }
    long gdsCode() const { return m_gdsCode; }
    int sqlCode() const { return m_sqlCode; }
    // True when any code of the status vector equals `code` (isc_xxx of iberror.h).
    bool hasCode(long code) const;

    bool isUniqueViolation() const; // unique or primary key violated
    bool
    isLockConflict() const; // lock conflict / update conflict / deadlock with another transaction
    bool isStringTruncation() const; // text longer than its column
    bool isConversionError() const;  // a value that does not convert to the column's type
    // A foreign key refused the statement: a reference to a row that does not exist (or that
    // another transaction has deleted), or a delete or key change of a row that rows of
    // another table still name, committed or not.
    bool isForeignKeyViolation() const;
    bool
    isConnectionError() const; // file missing, server unreachable, login refused, connection lost

    // A clear Turkish sentence for a message box, followed by Firebird's own text.
    QString userMessage() const;
    // The Turkish sentence of userMessage() alone, for a command that shows no database text.
    QString sentence() const;

private:
    QString m_message;
    long m_gdsCode;
    int m_sqlCode;
    std::vector<long> m_codes;
    friend class StatusReader;
};

} // namespace db
