#pragma once

#include "definitions/cardscreen.h"

namespace definitions {

// FRMHESBIL: the account card. Tag 1 adds ("TAŞINIR KOD TANIMI (EKLEME)", starting from the
// code in HKOD), Tag 2 changes the code in HKOD ("TAŞINIR TANIMI (DEĞİŞİKLİK)"). A save is
// committed at once.
class FrmHesBil final : public CardScreen
{
    Q_OBJECT

public:
    QString HKOD; // the code to change, or the start of the new code

    explicit FrmHesBil(db::Transaction &transaction, QWidget *parent = nullptr);

protected:
    CardMode modeFromTag(int tag) const override
    {
        return tag == 2 ? CardMode::Change : CardMode::Add;
    }
    QVariant keyValue() const override { return HKOD; }
    QVariantMap newRecordDefaults() const override;
    Outcome saveRecord(CardMode mode) override;
    QString missingRecordMessage() const override;
    void recordReady() override;
};

} // namespace definitions
