#pragma once

#include "ui/commandoutcome.h"
#include "ui/namedialog.h"

namespace definitions {

// FRMGRPEKLE "MALZEME GRUBU EKLEME": adds a material group (numbered highest + 1). Hand-back
// GKOD and Tag (1 saved).
class FrmGrpEkle final : public ui::NameDialog
{
    Q_OBJECT

public:
    qint64 GKOD = 0;

    explicit FrmGrpEkle(db::Transaction &transaction, QWidget *parent = nullptr);

protected:
    ui::Outcome add(const QString &name) override;
    void clearHandBack() override { GKOD = 0; }
};

} // namespace definitions
