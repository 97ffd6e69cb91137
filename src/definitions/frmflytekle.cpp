/*
 * Adds a field of activity through the shared name dialog: add() hands the typed name and the
 * dialog's commit setting to firms::addActivity, keeps the returned FTKOD and passes back its
 * refusal, if any.
 */
#include "definitions/frmflytekle.h"

#include "definitions/firmrules.h"

namespace definitions {

FrmFlyTekle::FrmFlyTekle(db::Transaction &transaction, QWidget *parent)
    : ui::NameDialog(transaction, QStringLiteral("FRMFLYTEKLE"), QStringLiteral("FAALİYET EKLEME"),
                     QStringLiteral("FAAL"), QStringLiteral("Faaliyet Türü"), parent)
{
}

ui::Outcome FrmFlyTekle::add(const QString &name)
{
    const firms::ActivityResult result = firms::addActivity(transaction(), name, commit);
    FTKOD = result.ftkod;
    return result.refusal;
}

} // namespace definitions
