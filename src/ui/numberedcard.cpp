#include "ui/numberedcard.h"

#include "ui/tablerecord.h"

#include "data/numbering.h"
#include "db/query.h"

namespace ui {

qint64 insertNumberedCard(db::Transaction &transaction, TableRecord &card, const QString &keyField)
{
    // The row is read straight from the card's buffer: posting it first would refuse the
    // number that is not there yet.
    const QString key = keyField.toUpper();
    QStringList names;
    QVariantMap values;
    for (const QString &field : card.fieldNames()) {
        const QVariant value = card.value(field);
        if (field == key || card.isReadOnly(field) || !value.isValid() || value.isNull())
            continue;
        names.append(field);
        values.insert(field, value);
    }
    // Written by hand rather than through the card, so that a number found twice can simply be
    // undone and written again.
    QStringList columns{key};
    columns += names;
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                            .arg(card.table(), columns.join(QStringLiteral(", ")),
                                 columns.join(QStringLiteral(", :")));
    const qint64 number =
        data::insertWithHighestNumber(transaction, card.table(), key, [&](qint64 candidate) {
            db::Query insert(transaction, sql);
            insert.bind(key, candidate);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                insert.bind(it.key(), it.value());
            insert.execute();
        });
    card.cancelUpdates();
    card.load(number);
    return number;
}

} // namespace ui
