#pragma once

#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"

namespace definitions {

// FRMBIRBIL "BİRİM BİLGİLERİ": the unit card. Tag 0 adds, 1 changes the unit in BKOD; Tag
// comes back 1 when saved. A save is committed at once.
class FrmBirBil final : public ui::CardScreen
{
    Q_OBJECT

public:
    QString BKOD; // the key of the unit to change

    explicit FrmBirBil(db::Transaction &transaction, QWidget *parent = nullptr);

protected:
    QVariant keyValue() const override { return BKOD; }
    ui::Outcome saveRecord(ui::CardMode mode) override;
    QString missingRecordMessage() const override;
};

} // namespace definitions
