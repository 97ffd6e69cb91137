#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Transaction;
}

namespace ui {

// One stored column of a table as the database catalogue describes it.
struct TableColumn
{
    // RDB$FIELD_TYPE values that editors convert to.
    enum Type {
        SmallInt = 7,
        Integer = 8,
        Float = 10,
        Date = 12,
        Time = 13,
        Char = 14,
        BigInt = 16,
        Double = 27,
        Timestamp = 35,
        Varchar = 37,
        Blob = 261
    };

    QString name;    // upper case
    int type = 0;    // RDB$FIELD_TYPE
    int subType = 0; // RDB$FIELD_SUB_TYPE
    int scale = 0;   // RDB$FIELD_SCALE
    int length = 0;  // characters, for text columns
    bool notNull = false;
};

// The table's stored columns in their order (computed columns left out). Throws RecordError
// when the table does not exist.
QList<TableColumn> describeTable(db::Transaction &transaction, const QString &table);

// How an empty text is kept in a text column: as NULL (the editable lines) or as an empty text
// (the record card, the one-row records).
enum class EmptyText { Null, Empty };

// `value` as `column` stores it. Text is parsed by the column's type (core::parseDate,
// core::parseNumber); an empty date or number text is NULL; whole-number columns take whole
// numbers only; text longer than the column is refused, never cut. Throws RecordError with the
// message to show.
QVariant columnValue(const TableColumn &column, const QVariant &value, EmptyText emptyText);

// The refusal of a text longer than its column: "<column> alanı en fazla <length> karakter
// olabilir.".
QString tooLongMessage(const QString &column, int length);

// NULL is an invalid or null QVariant.
bool isNullValue(const QVariant &value);
// Equal values; NULL equals only NULL.
bool sameValue(const QVariant &a, const QVariant &b);

} // namespace ui
