/*
 * Fills a combo box from a query whose rows each give a shown name, a key stored under one item
 * role and the whole row stored as a map under another. The chosen key is held apart from the
 * shown index. refresh() rebuilds the items with signals blocked, then showKey() selects the item
 * matching the held key again, so the key survives a reload. Choices from the popup or Ctrl+B go
 * through choose(), which writes to a bound record first and sets the key only when that write is
 * accepted. read() is the RecordLink's callback that pulls the record's value into setKey().
 */
#include "ui/lookupcombo.h"

#include "db/query.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace ui {

namespace {

// Each item carries its key under kKeyRole and the full row map, with upper-cased field names,
// under kRowRole.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

// Invalid, null and empty-text values all count as "no key", so an empty field value and an
// invalid QVariant are treated alike.
bool isNullKey(const QVariant &key)
{
    return !key.isValid() || key.isNull() || key.toString().isEmpty();
}

// Two no-keys are equal, and a no-key never equals a real key; otherwise keys compare as text, so
// integer 5 and string "5" match.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (isNullKey(a) || isNullKey(b))
        return isNullKey(a) == isNullKey(b);
    return a.toString() == b.toString();
}

} // namespace

// The link's second callback always returns true because nothing is ever pending here: choose()
// writes at once.
LookupCombo::LookupCombo(QWidget *parent)
    : QComboBox(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [] { return true; }))
{
    setEditable(false);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // activated comes only from the user's choice; index changes made in refresh() and showKey()
    // are blocked, so they never write to the record.
    connect(this, &QComboBox::activated, this,
            [this](int index) { choose(itemData(index, kKeyRole)); });
}

void LookupCombo::setQuery(db::Transaction &transaction, const QString &sql,
                           const QString &keyField, const QString &listField)
{
    m_transaction = &transaction;
    m_sql = sql;
    m_keyField = keyField;
    m_listField = listField;
    // The list is read at once; m_key is kept and shown again if present.
    refresh();
}

void LookupCombo::setTransaction(db::Transaction &transaction)
{
    // No reload here; the next refresh() uses the new transaction.
    m_transaction = &transaction;
}

void LookupCombo::setParameter(const QString &name, const QVariant &value)
{
    // Names are stored upper-cased so that refresh() finds them whatever case the query's
    // parameter names use.
    m_parameters.insert(name.toUpper(), value);
}

void LookupCombo::setAllItem(const QString &text)
{
    m_allText = text;
    refresh();
}

void LookupCombo::refresh()
{
    // Blocking signals keeps clear() and addItem() from emitting index changes while the list is
    // rebuilt.
    const QSignalBlocker blocker(this);
    clear();
    if (!m_allText.isEmpty())
        addItem(m_allText, QVariant());
    if (m_transaction && !m_sql.isEmpty()) {
        db::Query query(*m_transaction, m_sql);
        // A parameter never set is bound as an invalid QVariant, the map's default value.
        for (const QString &name : query.parameterNames())
            query.bind(name, m_parameters.value(name.toUpper()));
        for (query.open(); !query.eof(); query.next()) {
            QVariantMap row;
            for (int i = 0; i < query.fieldCount(); ++i)
                row.insert(query.fieldName(i).toUpper(), query.field(i).value());
            addItem(query.field(m_listField).toString());
            setItemData(count() - 1, query.field(m_keyField).value(), kKeyRole);
            setItemData(count() - 1, row, kRowRole);
        }
    }
    // If the held key is no longer listed, the box shows blank (index -1), but m_key is kept.
    showKey();
}

void LookupCombo::dependOn(LookupCombo *master, const QString &parameter)
{
    // The master's current key is taken now and on every change; refresh() never calls setKey(),
    // so this list's keyChanged is not emitted by the reload.
    setParameter(parameter, master->key());
    connect(master, &LookupCombo::keyChanged, this, [this, master, parameter] {
        setParameter(parameter, master->key());
        refresh();
    });
}

QAction *LookupCombo::addPopupItem(const QString &caption, std::function<QVariant()> add)
{
    auto *action = new QAction(caption, this);
    connect(action, &QAction::triggered, this, [this, add = std::move(add)] {
        const QVariant added = add();
        // A no-key from `add` means nothing was added, so the list is left untouched.
        if (isNullKey(added))
            return;
        refresh(); // the new entry must be in the list before its key is set
        choose(added);
    });
    addAction(action);
    return action;
}

void LookupCombo::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
}

void LookupCombo::setKey(const QVariant &key)
{
    // The comparison is made before normalising: with m_key invalid and key "", sameKey() is true
    // and no signal is sent.
    const bool changed = !sameKey(key, m_key);
    m_key = isNullKey(key) ? QVariant() : key;
    showKey();
    if (changed)
        Q_EMIT keyChanged();
}

QVariant LookupCombo::keyOf(const QString &name) const
{
    // An exact, case-sensitive match on the shown text; the first match wins.
    const int index = findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return index < 0 ? QVariant() : itemData(index, kKeyRole);
}

QVariant LookupCombo::rowValue(const QString &field) const
{
    for (int i = 0; i < count(); ++i) {
        // With no key held, this returns invalid even though the all-item also has a no-key.
        if (!isNullKey(m_key) && sameKey(itemData(i, kKeyRole), m_key))
            return itemData(i, kRowRole).toMap().value(field.toUpper());
    }
    return {};
}

void LookupCombo::choose(const QVariant &key)
{
    // Unbound filter lists skip the record and only set the key.
    if (m_link->isBound()) {
        m_link->beginEdit();
        if (!m_link->write(isNullKey(key) ? QVariant() : key))
            return; // refused: the record's key shows again
    }
    setKey(key);
}

void LookupCombo::showKey()
{
    const QSignalBlocker blocker(this);
    int found = -1;
    for (int i = 0; i < count(); ++i) {
        const QVariant itemKey = itemData(i, kKeyRole);
        // A no-key selects only the all-item at index 0. With m_allText "TÜMÜ" and m_key invalid,
        // index 0 is shown; with no all-item, the index is -1.
        if (sameKey(itemKey, m_key) && (!isNullKey(m_key) || (i == 0 && !m_allText.isEmpty()))) {
            found = i;
            break;
        }
    }
    setCurrentIndex(found);
}

void LookupCombo::keyPressEvent(QKeyEvent *event)
{
    // The shortcut matches Ctrl alone; Ctrl+Shift+B goes on to the combo box.
    if (m_ctrlBEmpties && event->key() == Qt::Key_B && event->modifiers() == Qt::ControlModifier) {
        choose(QVariant());
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void LookupCombo::read()
{
    // setKey() emits keyChanged only when the record's value differs from the held key.
    setKey(m_link->value());
}

} // namespace ui
