/*
 * Reads a table's stored columns from the database catalogue and turns editor values into what
 * each column stores. describeTable() supplies the TableColumn list; columnValue() uses its type,
 * scale and length to parse text, convert numbers and dates, and refuse bad input. Every refusal
 * is a RecordError whose text is the message shown to the user.
 */
#include "ui/tablecolumns.h"

#include "core/dates.h"
#include "core/format.h"
#include "db/query.h"
#include "ui/recordsource.h"

namespace ui {

QList<TableColumn> describeTable(db::Transaction &transaction, const QString &table)
{
    // Computed columns are left out. NOT NULL comes from the column's own flag, then its domain's,
    // else 0. Rows come in stored position order.
    db::Query query(transaction,
                    QStringLiteral("SELECT RF.RDB$FIELD_NAME NAME, F.RDB$FIELD_TYPE FTYPE, "
                                   "F.RDB$FIELD_SUB_TYPE SUBTYPE, F.RDB$FIELD_SCALE FSCALE, "
                                   "F.RDB$CHARACTER_LENGTH CLEN, "
                                   "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) NOTNULL "
                                   "FROM RDB$RELATION_FIELDS RF "
                                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
                                   "ORDER BY RF.RDB$FIELD_POSITION"));
    // The table name is bound upper-cased, and the names read back are trimmed and upper-cased, so
    // lookups by upper-cased field names match.
    query.bind(QStringLiteral("T"), table.toUpper());
    QList<TableColumn> columns;
    for (query.open(); !query.eof(); query.next()) {
        TableColumn column;
        column.name = query.field(0).toString().trimmed().toUpper();
        column.type = query.field(1).toInt();
        column.subType = query.field(2).toInt();
        column.scale = query.field(3).toInt();
        column.length = query.field(4).toInt();
        column.notNull = query.field(5).toInt() != 0;
        columns.append(column);
    }
    // No rows means the table does not exist or has only computed columns; both are refused.
    if (columns.isEmpty())
        throw RecordError(QStringLiteral("%1 tablosu veritabanında bulunamadı.").arg(table));
    return columns;
}

QString tooLongMessage(const QString &column, int length)
{
    return QStringLiteral("%1 alanı en fazla %2 karakter olabilir.").arg(column).arg(length);
}

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // A NULL on either side is equal only to another NULL: NULL vs NULL is true, NULL vs "" is
    // false.
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a == b;
}

QVariant columnValue(const TableColumn &column, const QVariant &value, EmptyText emptyText)
{
    if (isNullValue(value))
        return {};
    // Only a QString value goes through text parsing; any other type is converted directly.
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString() : QString();
    switch (column.type) {
    case TableColumn::Char:
    case TableColumn::Varchar: {
        const QString s = value.toString();
        // With EmptyText::Null an empty text becomes NULL; with Empty it is kept as "".
        if (s.isEmpty() && emptyText == EmptyText::Null)
            return {};
        // A length of 0 skips the check; with length 10 an 11-character text throws and nothing is
        // cut.
        if (column.length > 0 && s.size() > column.length)
            throw RecordError(tooLongMessage(column.name, column.length));
        return s;
    }
    case TableColumn::Blob:
        // Sub-type 1 is kept as text; any other blob is kept as bytes.
        return column.subType == 1 ? QVariant(value.toString()) : QVariant(value.toByteArray());
    case TableColumn::Date:
    case TableColumn::Timestamp: {
        // A non-text Timestamp value that is already a QDateTime passes unchanged. Anything else
        // is reduced to a QDate and, for a Timestamp, paired with a default QTime.
        if (!isText) {
            if (column.type == TableColumn::Timestamp && value.typeId() == QMetaType::QDateTime)
                return value;
            const QDate date = value.toDate();
            return column.type == TableColumn::Date ? QVariant(date)
                                                    : QVariant(QDateTime(date, QTime()));
        }
        // Blank date text stores NULL rather than being refused.
        if (core::isEmptyDateText(text))
            return {};
        const std::optional<QDate> date = core::parseDate(text);
        if (!date)
            throw RecordError(QStringLiteral("'%1' geçerli bir tarih değil.").arg(text));
        return column.type == TableColumn::Date ? QVariant(*date)
                                                : QVariant(QDateTime(*date, QTime()));
    }
    case TableColumn::SmallInt:
    case TableColumn::Integer:
    case TableColumn::BigInt:
    case TableColumn::Float:
    case TableColumn::Double: {
        double number = 0;
        if (isText) {
            if (text.trimmed().isEmpty())
                return {};
            const std::optional<double> parsed = core::parseNumber(text);
            if (!parsed)
                throw RecordError(QStringLiteral("'%1' geçerli bir sayı değil.").arg(text));
            number = *parsed;
        } else {
            bool ok = false;
            number = value.toDouble(&ok);
            if (!ok)
                throw RecordError(QStringLiteral("%1 alanına sayı olmayan bir değer yazılamaz.")
                                      .arg(column.name));
        }
        // A non-zero scale or a Float or Double column keeps the double. Otherwise the value must
        // be whole: 12.0 is stored as qint64 12, and 12.5 throws.
        const bool whole = column.scale == 0 && column.type != TableColumn::Float &&
                           column.type != TableColumn::Double;
        if (!whole)
            return number;
        if (number != double(qint64(number)))
            throw RecordError(QStringLiteral("%1 alanı tam sayı olmalıdır.").arg(column.name));
        return QVariant::fromValue(qint64(number));
    }
    default:
        // Time and any other type pass through unconverted.
        return value;
    }
}

} // namespace ui
