#include "ui/tablecolumns.h"

#include "db/query.h"
#include "ui/recordsource.h"

namespace ui {

QList<TableColumn> describeTable(db::Transaction &transaction, const QString &table)
{
    db::Query query(transaction,
                    QStringLiteral("SELECT RF.RDB$FIELD_NAME NAME, F.RDB$FIELD_TYPE FTYPE, "
                                   "F.RDB$FIELD_SUB_TYPE SUBTYPE, F.RDB$FIELD_SCALE FSCALE, "
                                   "F.RDB$CHARACTER_LENGTH CLEN, "
                                   "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) NOTNULL "
                                   "FROM RDB$RELATION_FIELDS RF "
                                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
                                   "ORDER BY RF.RDB$FIELD_POSITION"));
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
    if (columns.isEmpty())
        throw RecordError(QStringLiteral("%1 tablosu veritabanında bulunamadı.").arg(table));
    return columns;
}

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a == b;
}

} // namespace ui
