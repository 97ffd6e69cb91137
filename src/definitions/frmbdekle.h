#pragma once

#include "ui/formbuilder.h"
#include "ui/screen.h"

#include <memory>

namespace db {
class Transaction;
}
namespace ui {
class TableRecord;
}

namespace definitions {

// FRMBDEKLE "ŞUBE / DETAY EKLEME": adds one sub-unit (BIRDET) in the second transaction. The
// caller (the exit slip) proposes the unit in BKOD, reads BDKOD when Tag is 1 and commits the
// second transaction itself.
class FrmBdEkle final : public ui::Screen
{
    Q_OBJECT

public:
    QString BKOD;     // input: the unit proposed
    qint64 BDKOD = 0; // hand-back: the new sub-unit's number

    explicit FrmBdEkle(db::Transaction &second, QWidget *parent = nullptr);
    ~FrmBdEkle() override;

    ui::TableRecord &record() const { return *m_record; }
    QWidget *editor(const QString &field) const { return m_builder.editor(field); }
    void save();
    void cancel();

protected:
    void onActivate() override;

private:
    db::Transaction &m_transaction;
    std::unique_ptr<ui::TableRecord> m_record;
    ui::FormBuilder m_builder;
};

} // namespace definitions
