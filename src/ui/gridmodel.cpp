/*
 * Serves a table whose columns are stored fields, calculated fields or lookups, and turns each
 * cell into its shown text, alignment and style for the views. A field name is resolved in that
 * order, calculated first, with case ignored. Three caches sit between the values and painting:
 * calculated values and styler results keyed by row and index, and each row's shown texts and
 * alignments. The model's own change signals drop shown cells before views repaint, and changing
 * the calculators or the styler clears the caches. Cursor moves, searches and totals load rows on
 * demand through fetchSomeRows and fetchAllRows.
 */
#include "ui/gridmodel.h"

#include "core/currency.h"
#include "core/dates.h"
#include "core/format.h"
#include "ui/gridlookup.h"
#include "ui/gridrowsource.h"

#include <QDate>
#include <QDateTime>
#include <QFont>

#include <exception>

namespace ui {

namespace {

quint64 cacheKey(int row, int index)
{
    // Puts the row in the high 32 bits and the index in the low 32: row 3 with index 2 gives
    // 0x0000000300000002, so a row and an index never collide.
    return (quint64(quint32(row)) << 32) | quint32(index);
}

bool isNull(const QVariant &value)
{
    // Both an empty QVariant and a typed null count as null.
    return !value.isValid() || value.isNull();
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

QVariant GridRow::value(const QString &field) const
{
    return m_model->value(m_row, field);
}

QString GridRow::text(const QString &field) const
{
    const QVariant v = value(field);
    // A null reads as empty text here and as 0 in number(), so calculators need no null checks of
    // their own.
    return isNull(v) ? QString() : v.toString();
}

double GridRow::number(const QString &field) const
{
    const QVariant v = value(field);
    return isNull(v) ? 0.0 : v.toDouble();
}

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Whatever announces a change of rows drops their shown texts, before any view repaints
    // (these connections come first). Rows inserted or removed move the rows after them.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // A change to rows 4 to 9 clears those rows. If the range reaches the last row
                // kept, the kept rows are cut at 4 instead.
                forgetShown(topLeft.row(), bottomRight.row());
            });
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { forgetShown(first); });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int) { forgetShown(first); });
    // Moves, layout changes and resets may reorder any row, so every shown cell goes.
    connect(this, &QAbstractItemModel::rowsMoved, this, [this] { forgetShown(0); });
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { forgetShown(0); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { forgetShown(0); });
}

GridModel::~GridModel() = default;

void GridModel::setColumns(const QList<GridColumn> &columns)
{
    // Column refs, styles and shown cells are indexed by column, so all of them are dropped inside
    // the reset. Calculated values are keyed by calculator index and stay.
    beginResetModel();
    m_columns = columns;
    m_columnRefs.clear();
    m_styleCache.clear();
    m_shown.clear();
    endResetModel();
    Q_EMIT columnsChanged();
}

int GridModel::columnOf(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GridModel::setColumnTitle(const QString &field, const QString &title)
{
    const int c = columnOf(field);
    if (c < 0)
        return;
    m_columns[c].title = title;
    // Only the header changes, so the cell caches stay.
    Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
}

void GridModel::setColumnHidden(const QString &field, bool hidden)
{
    const int c = columnOf(field);
    // An unknown field, or a flag that is already set, emits nothing.
    if (c < 0 || m_columns[c].hidden == hidden)
        return;
    m_columns[c].hidden = hidden;
    Q_EMIT columnsChanged();
}

void GridModel::setStoredFields(const QStringList &fields)
{
    m_storedFields = fields;
    // Stored indices may shift, so the cached column refs are rebuilt on their next use.
    m_columnRefs.clear();
    m_storedIndex.clear();
    for (int i = 0; i < fields.size(); ++i)
        m_storedIndex.insert(fields[i].toUpper(), i);
}

int GridModel::storedFieldIndex(const QString &field) const
{
    // Fields are mostly named in upper case already: no upper-case copy then.
    const auto it = m_storedIndex.constFind(field);
    if (it != m_storedIndex.cend())
        return *it;
    return m_storedIndex.value(field.toUpper(), -1);
}

QStringList GridModel::fieldNames() const
{
    // Stored fields come first, then calculated ones, then lookup columns whose name isn't already
    // listed, compared without case.
    QStringList names = m_storedFields;
    for (const auto &calc : m_calculators)
        names.append(calc.first);
    for (const GridColumn &column : m_columns) {
        if (!column.lookupKey.isEmpty() && !names.contains(column.field, Qt::CaseInsensitive))
            names.append(column.field);
    }
    return names;
}

bool GridModel::hasField(const QString &field) const
{
    return resolve(field).kind != FieldRef::None;
}

bool GridModel::isComputedField(const QString &field) const
{
    const FieldRef::Kind kind = resolve(field).kind;
    return kind == FieldRef::Calculated || kind == FieldRef::Lookup;
}

GridModel::FieldRef GridModel::resolve(const QString &field) const
{
    // Calculated fields shadow lookups, and lookups shadow stored fields. A lookup column counts
    // only when it has both a key field and a list. Each call scans linearly; columnRef keeps the
    // result for each column.
    for (int i = 0; i < m_calculators.size(); ++i) {
        if (m_calculators[i].first.compare(field, Qt::CaseInsensitive) == 0)
            return {FieldRef::Calculated, i};
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &column = m_columns[i];
        if (!column.lookupKey.isEmpty() && column.lookup &&
            column.field.compare(field, Qt::CaseInsensitive) == 0)
            return {FieldRef::Lookup, i};
    }
    const int stored = storedFieldIndex(field);
    if (stored >= 0)
        return {FieldRef::Stored, stored};
    return {};
}

QVariant GridModel::value(int row, const QString &field) const
{
    // A row out of range gives an invalid value and never reaches storedValue.
    if (row < 0 || row >= rowCount())
        return {};
    return valueOf(row, resolve(field));
}

QVariant GridModel::valueOf(int row, const FieldRef &ref) const
{
    switch (ref.kind) {
    case FieldRef::Stored:
        return storedValue(row, ref.index);
    case FieldRef::Calculated:
        return calculated(row, ref.index);
    case FieldRef::Lookup: {
        const GridColumn &column = m_columns[ref.index];
        // The key field is resolved by name like any other field. A code with no name gives an
        // empty name, which becomes a null value.
        const QString name = column.lookup->name(value(row, column.lookupKey));
        return name.isEmpty() ? QVariant() : QVariant(name);
    }
    case FieldRef::None:
        break;
    }
    return {};
}

const GridModel::FieldRef &GridModel::columnRef(int column) const
{
    // Rebuilt lazily whenever its size differs from the column count. Clearing it, as setColumns,
    // setStoredFields and addCalculatedField do, forces the rebuild. The column must be in range.
    if (m_columnRefs.size() != size_t(m_columns.size())) {
        m_columnRefs.clear();
        for (const GridColumn &c : m_columns)
            m_columnRefs.push_back(resolve(c.field));
    }
    return m_columnRefs[size_t(column)];
}

void GridModel::addCalculatedField(const QString &field, Calculator calculator)
{
    // A new calculator may shadow a stored or lookup name, so the refs are rebuilt and every
    // cached value, style and shown text is dropped.
    m_calculators.append({field, std::move(calculator)});
    m_columnRefs.clear();
    clearCalculated();
}

void GridModel::invalidateCalculated()
{
    // The caches are cleared first, then every cell is announced as changed so views repaint. With
    // no rows or no columns, only the caches are cleared.
    clearCalculated();
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::setCellStyler(Styler styler)
{
    m_styler = std::move(styler);
    // Shown texts can carry the styler's display mask, so they go together with the style cache.
    // No signal is sent.
    m_styleCache.clear();
    m_shown.clear();
}

void GridModel::clearCalculated()
{
    m_calcCache.clear();
    m_styleCache.clear();
    m_shown.clear();
}

void GridModel::clearCalculated(int row)
{
    // Drops only this row's entries, one per calculator and one per column, using the same packed
    // keys that stored them.
    for (int i = 0; i < m_calculators.size(); ++i)
        m_calcCache.remove(cacheKey(row, i));
    for (int c = 0; c < m_columns.size(); ++c)
        m_styleCache.remove(cacheKey(row, c));
    forgetShown(row, row);
}

void GridModel::forgetShown(int first, int last)
{
    // A row beyond the vector was never shown, so there is nothing to drop. With 10 rows kept,
    // first 4 and last 9 (or a negative last) cut the vector to 4 rows. First 4 and last 6 empty
    // rows 4 to 6 and keep rows 7 to 9.
    if (first < 0 || size_t(first) >= m_shown.size())
        return;
    if (last < 0 || size_t(last) >= m_shown.size() - 1) {
        m_shown.resize(size_t(first));
        return;
    }
    for (int row = first; row <= last; ++row)
        m_shown[size_t(row)].clear();
}

GridModel::ShownCell &GridModel::shownCell(int row, int column) const
{
    // Grows the vector to reach the row and sizes an empty row to the column count, so a cleared
    // row refills on demand. The column must be below the column count.
    if (size_t(row) >= m_shown.size())
        m_shown.resize(size_t(row) + 1);
    std::vector<ShownCell> &cells = m_shown[size_t(row)];
    if (cells.empty())
        cells.resize(size_t(m_columns.size()));
    return cells[size_t(column)];
}

QVariant GridModel::calculated(int row, int index) const
{
    // A failed calculation is cached too, as a null value, so a failing calculator reports once
    // per row until the cache is cleared.
    const quint64 key = cacheKey(row, index);
    const auto it = m_calcCache.constFind(key);
    if (it != m_calcCache.constEnd())
        return *it;
    QVariant result;
    try {
        // The GridRow lets the calculator read any field of this row, calculated ones included,
        // through this same cache. Only std::exception is caught.
        result = m_calculators[index].second(GridRow(*this, row));
    } catch (const std::exception &error) {
        // Painting must go on; the screen hears of it through the signal.
        Q_EMIT const_cast<GridModel *>(this)->calculationFailed(errorText(error));
        result = QVariant();
    }
    m_calcCache.insert(key, result);
    return result;
}

CellStyle GridModel::style(int row, int column) const
{
    // Without a styler every cell gets a default CellStyle, which is not cached.
    if (!m_styler)
        return {};
    const quint64 key = cacheKey(row, column);
    const auto it = m_styleCache.constFind(key);
    if (it != m_styleCache.constEnd())
        return *it;
    CellStyle result;
    try {
        result = m_styler(GridRow(*this, row), m_columns[column].field);
    } catch (const std::exception &error) {
        // A failing styler leaves the default style, and that is cached like a success.
        Q_EMIT const_cast<GridModel *>(this)->calculationFailed(errorText(error));
    }
    m_styleCache.insert(key, result);
    return result;
}

GridRowSource *GridModel::currentRecord()
{
    // Made once, on first use, through the virtual createRowSource, and reused after that.
    if (!m_rowSource)
        m_rowSource = createRowSource();
    return m_rowSource;
}

GridRowSource *GridModel::createRowSource()
{
    return new GridRowSource(this, this);
}

// This model knows no stored types, so typeOf falls back to the value and the masks.
ColumnType GridModel::storedFieldType(int) const
{
    return ColumnType::Auto;
}

ColumnType GridModel::typeOf(const GridColumn &column, const QVariant &value) const
{
    // An explicit column type wins. Otherwise the field is resolved here; callers that already
    // hold a ref use the other overload.
    if (column.type != ColumnType::Auto)
        return column.type;
    return typeOf(column, resolve(column.field), value);
}

ColumnType GridModel::typeOf(const GridColumn &column, const FieldRef &ref,
                             const QVariant &value) const
{
    if (column.type != ColumnType::Auto)
        return column.type;
    // The value's own type decides first. An int under a display mask counts as Number so the mask
    // applies; the same int without a mask counts as Integer.
    if (!isNull(value)) {
        switch (value.metaType().id()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return ColumnType::Date;
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return column.displayMask.isEmpty() ? ColumnType::Integer : ColumnType::Number;
        case QMetaType::Double:
        case QMetaType::Float:
            return ColumnType::Number;
        default:
            break;
        }
    }
    // A null or non-numeric value asks for the stored field's declared type. Failing that, any
    // display mask makes the column a number, and otherwise it is text.
    if (ref.kind == FieldRef::Stored) {
        const ColumnType stored = storedFieldType(ref.index);
        if (stored != ColumnType::Auto)
            return stored;
    }
    if (!column.displayMask.isEmpty())
        return ColumnType::Number;
    return ColumnType::Text;
}

QString GridModel::displayText(int row, const QString &field) const
{
    // A field shown in a column gives exactly the column's display text. Any other field gives its
    // raw value as text.
    const int c = columnOf(field);
    if (c >= 0)
        return data(index(row, c), Qt::DisplayRole).toString();
    const QVariant v = value(row, field);
    return isNull(v) ? QString() : v.toString();
}

namespace {

QString codeWord(const GridColumn &column, const QVariant &value)
{
    const QString letter = isNull(value) ? QString() : value.toString();
    // The value's text is compared exactly with each letter in order, and the first match's word
    // is returned.
    for (const auto &pair : column.codes) {
        if (pair.first == letter)
            return pair.second;
    }
    return {}; // an unknown letter shows nothing
}

} // namespace

QString GridModel::editText(int row, int column) const
{
    const GridColumn &col = m_columns.at(column);
    const QVariant v = value(row, col.field);
    // A code column edits its word, even for a null value. Other null values edit as empty text.
    if (!col.codes.isEmpty())
        return codeWord(col, v);
    if (isNull(v))
        return {};
    switch (typeOf(col, v)) {
    case ColumnType::Date:
        // Dates use the edit format and numbers the column's edit mask, not the display forms.
        return core::formatEditDate(v.toDate());
    case ColumnType::Number:
        return core::formatFloat(col.editMask, v.toDouble());
    case ColumnType::Integer:
        // Integers edit as plain digits through toLongLong, with no mask.
        return QString::number(v.toLongLong());
    case ColumnType::Text:
    case ColumnType::Auto:
        break;
    }
    return v.toString();
}

QString GridModel::formatText(int row, int c) const
{
    const GridColumn &column = m_columns[c];
    // The cached ref saves a name scan for each painted cell.
    const FieldRef &ref = columnRef(c);
    const QVariant v = valueOf(row, ref);
    if (!column.codes.isEmpty())
        return codeWord(column, v);
    if (isNull(v))
        return QString();
    switch (typeOf(column, ref, v)) {
    case ColumnType::Date:
        return core::formatDate(v.toDate());
    case ColumnType::Number:
    case ColumnType::Integer: {
        // A styler's display mask overrides the column's for this cell. With no mask, a value that
        // isn't a Double prints as an integer: an Int 1250 shows "1250".
        QString mask = column.displayMask;
        if (m_styler) {
            const CellStyle s = style(row, c);
            if (!s.displayMask.isEmpty())
                mask = s.displayMask;
        }
        if (mask.isEmpty() && v.metaType().id() != QMetaType::Double)
            return QString::number(v.toLongLong());
        return core::formatFloat(mask, v.toDouble());
    }
    case ColumnType::Text:
    case ColumnType::Auto:
        break;
    }
    return v.toString();
}

int GridModel::alignmentOf(int row, int c) const
{
    const GridColumn &column = m_columns[c];
    // A column's own alignment wins. Code and lookup columns align as text; otherwise the row's
    // value type decides, so an Auto column may align differently from row to row.
    if (column.alignment)
        return int(column.alignment);
    const FieldRef &ref = columnRef(c);
    const ColumnType type = column.codes.isEmpty() && column.lookupKey.isEmpty()
                                ? typeOf(column, ref, valueOf(row, ref))
                                : ColumnType::Text;
    const bool number = type == ColumnType::Number || type == ColumnType::Integer;
    return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QString GridModel::shownText(int row, int c) const
{
    // Lookup cells skip the shown cache and are formatted on every call, so a changed lookup list
    // shows at the next paint without clearing anything.
    if (columnRef(c).kind == FieldRef::Lookup)
        return formatText(row, c);
    ShownCell &cell = shownCell(row, c);
    // The known bits mark which of the text and the alignment are filled, so each is computed at
    // most once until the row is cleared.
    if (!(cell.known & ShownCell::Text)) {
        cell.text = formatText(row, c);
        cell.known |= ShownCell::Text;
    }
    return cell.text;
}

int GridModel::shownAlignment(int row, int c) const
{
    ShownCell &cell = shownCell(row, c);
    if (!(cell.known & ShownCell::Alignment)) {
        cell.alignment = alignmentOf(row, c);
        cell.known |= ShownCell::Alignment;
    }
    return cell.alignment;
}

GridModel::CellLook GridModel::look(int row, int column) const
{
    CellLook look;
    // A cell out of range gets a default look. The colours and the boldness come from the style
    // cache.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return look;
    look.text = shownText(row, column);
    look.alignment = shownAlignment(row, column);
    if (m_styler) {
        const CellStyle s = style(row, column);
        look.foreground = s.foreground;
        look.background = s.background;
        look.bold = s.bold;
    }
    return look;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns.size())
        return {};
    const int row = index.row();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The display text and the alignment come from the shown cache. The edit text is built on
        // every call.
        return shownText(row, c);
    case Qt::EditRole:
        return editText(row, c);
    case Qt::TextAlignmentRole:
        return shownAlignment(row, c);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole: {
        // These roles are empty without a styler. An invalid colour, or a style that isn't bold,
        // also gives an empty value, so the view's default applies.
        if (!m_styler)
            return {};
        const CellStyle s = style(row, c);
        if (role == Qt::ForegroundRole)
            return s.foreground.isValid() ? QVariant(s.foreground) : QVariant();
        if (role == Qt::BackgroundRole)
            return s.background.isValid() ? QVariant(s.background) : QVariant();
        if (!s.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        break;
    }
    return {};
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    // Only the root has columns, so this is a flat table.
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal display titles come from the columns; every other request goes to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridModel::setCurrentRow(int row)
{
    // -1 means no current row. Moving to the same row succeeds without asking. leaveCurrentRow may
    // refuse, and it may change the row count, hence the clamp: asking for row 9 of 10 when
    // leaving removes a row ends at row 8.
    if (row < -1 || row >= rowCount())
        return false;
    if (row == m_current)
        return true;
    if (m_current >= 0 && !leaveCurrentRow(row))
        return false;
    if (row >= rowCount())
        row = rowCount() - 1;
    m_current = row;
    Q_EMIT currentRowChanged(m_current);
    return true;
}

void GridModel::placeCursorAfterReset()
{
    // Skips leaveCurrentRow because the old row is gone after a reset. The cursor goes straight to
    // the first row, or to -1, and the signal is sent even when the row is unchanged.
    m_current = rowCount() > 0 ? 0 : -1;
    Q_EMIT currentRowChanged(m_current);
}

int GridModel::findFirst(const std::function<bool(const GridRow &)> &predicate)
{
    // Scans the loaded rows, then asks for more until fetchSomeRows reports none. The scan resumes
    // where it stopped, so no row is tested twice. Returns -1 when no row matches.
    int row = 0;
    for (;;) {
        for (; row < rowCount(); ++row) {
            if (predicate(GridRow(*this, row)))
                return row;
        }
        if (!fetchSomeRows())
            return -1;
    }
}

int GridModel::locate(const QString &field, const QVariant &value)
{
    // Values are compared by their text, so 7 matches "7". A null value finds the first null, and
    // a value that isn't null never matches a null.
    const QString wanted = isNull(value) ? QString() : value.toString();
    const bool wantNull = isNull(value);
    return findFirst([&](const GridRow &row) {
        const QVariant v = row.value(field);
        if (wantNull)
            return isNull(v);
        return !isNull(v) && v.toString() == wanted;
    });
}

bool GridModel::reselect(const QString &field, const QVariant &value)
{
    // Fails when no row matches and also when leaving the current row is refused.
    const int row = locate(field, value);
    return row >= 0 && setCurrentRow(row);
}

core::Currency GridModel::total(const QString &field)
{
    // Each row's number goes through Currency::fromDouble before it is added, and a null counts as
    // 0.
    core::Currency sum;
    forEachRow([&](const GridRow &row) { sum += core::Currency::fromDouble(row.number(field)); });
    return sum;
}

void GridModel::forEachRow(const std::function<void(const GridRow &)> &visit)
{
    // Loads every row first, so the visit sees the whole table and not only the rows loaded so
    // far.
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row)
        visit(GridRow(*this, row));
}

} // namespace ui
