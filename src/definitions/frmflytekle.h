#pragma once

#include "ui/commandoutcome.h"
#include "ui/namedialog.h"

namespace definitions {

// FRMFLYTEKLE "FAALİYET EKLEME": adds a field of activity (numbered highest + 1). Hand-back
// FTKOD and Tag (1 saved).
class FrmFlyTekle final : public ui::NameDialog
{
    Q_OBJECT

public:
    qint64 FTKOD = 0;

    explicit FrmFlyTekle(db::Transaction &transaction, QWidget *parent = nullptr);

protected:
    ui::Outcome add(const QString &name) override;
    void clearHandBack() override { FTKOD = 0; }
};

} // namespace definitions
