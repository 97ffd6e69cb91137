#pragma once

#include "ui/commandoutcome.h"

#include "ui/formbuilder.h"
#include "ui/screen.h"

#include <memory>

class QLineEdit;

namespace db {
class Transaction;
}
namespace ui {
class Grid;
class QueryModel;
class TableRecord;
} // namespace ui

namespace definitions {

// FRMKODEKLE "HESAP KODU EKLEME": adds a detail code under the parent code STKOD (named STAD),
// both set by the picker before showing. Below the new code, the codes that start with it.
// Hand-back: HKOD and Tag (1 saved).
class FrmKodEkle final : public ui::Screen
{
    Q_OBJECT

public:
    QString STKOD;                       // input: the parent code
    QString STAD;                        // input: the parent's name
    ui::Commit commit = ui::Commit::Now; // the picker passes on its caller's rule
    QString HKOD;                        // hand-back

    explicit FrmKodEkle(db::Transaction &transaction, QWidget *parent = nullptr);
    ~FrmKodEkle() override;

    ui::TableRecord &record() const { return *m_record; }
    QWidget *editor(const QString &field) const { return m_builder.editor(field); }
    ui::Grid *grid() const { return m_grid; }
    ui::QueryModel &model() const { return *m_model; }
    void save();
    void cancel();

protected:
    void onActivate() override;

private:
    void listStartingWith(const QString &code);

    db::Transaction &m_transaction;
    std::unique_ptr<ui::TableRecord> m_record;
    ui::FormBuilder m_builder;
    QLineEdit *m_parentCode;
    QLineEdit *m_parentName;
    ui::Grid *m_grid;
    ui::QueryModel *m_model;
};

} // namespace definitions
