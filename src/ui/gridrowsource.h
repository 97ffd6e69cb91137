#pragma once

#include "ui/recordsource.h"

#include <QPointer>

namespace ui {

class GridModel;
class LineModel;

// The current row of a grid as a RecordSource, so that editors outside the grid follow it: a
// read-only grid's row (memos and labels under a list) or an editable grid's line (VAT rate
// and amount under a slip's lines), which they may also write.
class GridRowSource : public RecordSource
{
    Q_OBJECT

public:
    // Read-only over any grid model.
    explicit GridRowSource(GridModel *model, QObject *parent = nullptr);
    // Read and write over an editable grid's current line.
    explicit GridRowSource(LineModel *lines, QObject *parent = nullptr);

    QStringList fieldNames() const override;
    QVariant value(const QString &field) const override;
    bool isEditing() const override;
    bool isInserting() const override;
    bool isEmpty() const override;
    void edit() override;
    // A before-post rule that refuses leaves the line in edit (it has told the user why);
    // database errors are thrown.
    void post() override;
    void cancel() override;
    int maxLength(const QString &field) const override;
    bool isReadOnly(const QString &field) const override;

protected:
    bool writeValue(const QString &field, const QVariant &value, bool validate) override;

private:
    void connectModel();

    QPointer<GridModel> m_model;
    QPointer<LineModel> m_lines;
};

} // namespace ui
