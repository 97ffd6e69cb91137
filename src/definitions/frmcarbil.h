#pragma once

#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"

namespace definitions {

class FrmFlyTekle;

// FRMCARBIL "CARİ KART BİLGİLERİ": the firm card.
//
//   card.Tag = 0;                       // 0 adds, 1 changes the firm in FKOD
//   card.commit = Commit::ByCaller;     // a caller with uncommitted work of its own
//   ui::modal().run(card, this);
//   if (card.Tag == 1) use(card.FKOD);  // saved: FKOD holds the firm's number
//
// A new firm starts as "Gerçek" in the institution's province and district.
class FrmCarBil final : public ui::CardScreen
{
    Q_OBJECT

public:
    qint64 FKOD = 0;

    FrmCarBil(db::Transaction &transaction, FrmFlyTekle &activityDialog, QWidget *parent = nullptr);

    // "Faaliyet Türü Ekle" on the activity list's pop-up menu; returns the new number.
    QVariant addActivity();

protected:
    QVariant keyValue() const override { return FKOD; }
    QVariantMap newRecordDefaults() const override;
    ui::Outcome saveRecord(ui::CardMode mode) override;
    QString missingRecordMessage() const override;
    void recordReady() override;

private:
    FrmFlyTekle &m_activityDialog;
};

} // namespace definitions
