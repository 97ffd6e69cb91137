#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

namespace report {

// The rows a detail band prints, read forward once per layout. Layout calls first(), then
// next() until it returns false; values are read by field index. A NULL value is an invalid
// or null QVariant and prints empty (a 0 prints "0").
class RowSource
{
public:
    virtual ~RowSource() = default;
    // Starts again from the first row; false when there is none.
    virtual bool first() = 0;
    // Moves to the next row; false past the last.
    virtual bool next() = 0;
    // Index of a field (case-insensitive name); -1 when the source has no such field.
    virtual int fieldIndex(const QString &name) const = 0;
    virtual QVariant value(int index) const = 0;
};

// Rows held in memory (slip rows built by the program, tests).
class ListRowSource final : public RowSource
{
public:
    explicit ListRowSource(const QStringList &fieldNames, QList<QVariantList> rows = {});
    void append(const QVariantList &row);
    int rowCount() const { return int(m_rows.size()); }

    bool first() override;
    bool next() override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    qsizetype m_current = 0;
};

// The rows of a screen's model as they stand (filters, order): read through the model's
// indexes, so the screen's current row, selection and scroll handlers are left alone.
// fieldNames[i] names column i; `role` picks raw values (Qt::EditRole) or display text.
class ModelRowSource final : public RowSource
{
public:
    ModelRowSource(const QAbstractItemModel *model, const QStringList &fieldNames,
                   int role = Qt::EditRole);

    bool first() override;
    bool next() override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;

private:
    const QAbstractItemModel *m_model;
    QStringList m_fields;
    int m_role;
    int m_row = 0;
};

} // namespace report
