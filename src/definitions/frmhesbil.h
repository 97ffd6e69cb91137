#pragma once

#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"

namespace definitions {

// FRMHESBIL: the account card. Tag 1 adds ("TAŞINIR KOD TANIMI (EKLEME)", starting from the
// code in HKOD), Tag 2 changes the code in HKOD ("TAŞINIR TANIMI (DEĞİŞİKLİK)"). A save is
// committed at once.
class FrmHesBil final : public ui::CardScreen
{
    Q_OBJECT

public:
    QString HKOD; // the code to change, or the start of the new code

    explicit FrmHesBil(db::Transaction &transaction, QWidget *parent = nullptr);

protected:
    ui::CardMode modeFromTag(int tag) const override
    {
        return tag == 2 ? ui::CardMode::Change : ui::CardMode::Add;
    }
    QVariant keyValue() const override { return HKOD; }
    QVariantMap newRecordDefaults() const override;
    ui::Outcome saveRecord(ui::CardMode mode) override;
    QString missingRecordMessage() const override;
    void recordReady() override;
};

} // namespace definitions
