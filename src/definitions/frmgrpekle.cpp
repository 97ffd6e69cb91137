/*
 * Adds a material group through the shared name dialog: add() passes the typed name and the
 * dialog's commit setting to materials::addGroup, stores the returned GKOD and returns the
 * refusal, if any.
 */
#include "definitions/frmgrpekle.h"

#include "definitions/materialrules.h"

namespace definitions {

FrmGrpEkle::FrmGrpEkle(db::Transaction &transaction, QWidget *parent)
    : ui::NameDialog(transaction, QStringLiteral("FRMGRPEKLE"),
                     QStringLiteral("MALZEME GRUBU EKLEME"), QStringLiteral("GRUP"),
                     QStringLiteral("Malzeme Grubu"), parent)
{
}

ui::Outcome FrmGrpEkle::add(const QString &name)
{
    const materials::GroupResult result = materials::addGroup(transaction(), name, commit);
    GKOD = result.gkod;
    return result.refusal;
}

} // namespace definitions
