#pragma once

#include <QComboBox>
#include <QVariantMap>

#include <functional>

namespace db {
class Transaction;
}

namespace ui {

class RecordLink;
class RecordSource;

// A drop-down list read from a query: it shows a name and stands for a key (code).
//
//   unit->setQuery(dm.IBTransaction1, "SELECT BKOD,BIRIM FROM BIRIM ORDER BY BIRIM",
//                  "BKOD", "BIRIM");
//   unit->bind(record, "BKOD");
//
// - Bound to a key field: choosing puts the record into edit and writes the key at once; the
//   record's key shows as its name (an empty box when the key is not in the list).
// - Unbound filter lists: setAllItem("TÜMÜ") puts an entry first whose key is empty; key() and
//   keyOf(name) give the code behind a name.
// - Parameters of the query (":IL") are set with setParameter(); dependOn() reads the list again
//   whenever another list's key changes (districts by province), keeping this list's key.
// - addPopupItem() adds a context-menu item that adds an entry (through a dialog): the list is
//   read again first, then the new key is set.
// - setEmptiedByCtrlB(true): Ctrl+B sets the key to nothing.
// - The query may run in any transaction (some lists read through the second one).
class LookupCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit LookupCombo(QWidget *parent = nullptr);

    void setQuery(db::Transaction &transaction, const QString &sql, const QString &keyField,
                  const QString &listField);
    void setTransaction(db::Transaction &transaction);
    void setParameter(const QString &name, const QVariant &value);
    void setAllItem(const QString &text);
    // Reads the list again; the key stays (and shows again if it is still in the list).
    void refresh();
    void dependOn(LookupCombo *master, const QString &parameter);

    // `add` opens the dialog that adds an entry and returns the new key (an invalid QVariant
    // when nothing was added).
    QAction *addPopupItem(const QString &caption, std::function<QVariant()> add);
    void setEmptiedByCtrlB(bool on) { m_ctrlBEmpties = on; }

    void bind(RecordSource *source, const QString &field);

    QVariant key() const { return m_key; }
    void setKey(const QVariant &key);
    // The key behind a name in the list (the "name → code" lookup); invalid when absent.
    QVariant keyOf(const QString &name) const;
    // A field of the chosen row ("the row of the chosen unit also supplies KKYET ...").
    QVariant rowValue(const QString &field) const;

Q_SIGNALS:
    // The key changed: chosen, emptied, added, set from code or read from the record.
    void keyChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(const QVariant &key);
    void showKey();
    void read();

    RecordLink *m_link;
    db::Transaction *m_transaction = nullptr;
    QString m_sql;
    QString m_keyField;
    QString m_listField;
    QString m_allText;
    QVariantMap m_parameters;
    QVariant m_key;
    bool m_ctrlBEmpties = false;
};

} // namespace ui
