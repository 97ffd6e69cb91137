/*
 * Firm card over FIRMA keyed by FKOD. The constructor builds one page with lookups for activity,
 * province and district. It makes the district list follow the province through parameter IK. It
 * also adds a pop-up item to the activity list that runs FrmFlyTekle to add an activity.
 * recordReady reloads the three lookups and points the district list at the record's ILKOD.
 * saveRecord calls firms::save with the card's commit mode and a Yes/No question box, then copies
 * FKOD back on success.
 */
#include "definitions/frmcarbil.h"

#include "definitions/firmrules.h"
#include "definitions/formparts.h"
#include "definitions/frmflytekle.h"

#include "core/state.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/tablerecord.h"

namespace definitions {

FrmCarBil::FrmCarBil(db::Transaction &transaction, FrmFlyTekle &activityDialog, QWidget *parent)
    : ui::CardScreen(transaction, QStringLiteral("FIRMA"), QStringLiteral("FKOD"),
                     QStringLiteral("FRMCARBIL"), QStringLiteral("CARİ KART BİLGİLERİ"), parent),
      m_activityDialog(activityDialog)
{
    // TUR is stored as a letter and shown as a word through the FIRMA.TUR code table.
    const ui::FieldSpec kind = codeField(QStringLiteral("TUR"), QStringLiteral(" Kişilik Türü"),
                                         QStringLiteral("FIRMA.TUR"));
    addPage(QString(),
            {textField(QStringLiteral("FIRMA"), QStringLiteral(" Hesap Adı")),
             textField(QStringLiteral("YETKILI"), QStringLiteral(" Yetkili")), kind,
             textField(QStringLiteral("TCKNO"), QStringLiteral(" T.C. Vergi Kimlik No")),
             textField(QStringLiteral("VERDA"), QStringLiteral(" Vergi Dairesi")),
             textField(QStringLiteral("VERNO"), QStringLiteral(" Vergi Numarası")),
             lookupField(QStringLiteral("FTKOD"), QStringLiteral(" Faaliyet Alanı"),
                         firms::activitiesSql(), QStringLiteral("FTKOD"), QStringLiteral("FAAL")),
             textField(QStringLiteral("ADRES"), QStringLiteral(" Adresi")),
             lookupField(QStringLiteral("ILKOD"), QStringLiteral(" İli"), firms::provincesSql(),
                         QStringLiteral("ILKOD"), QStringLiteral("ILADI")),
             lookupField(QStringLiteral("ILCEKOD"), QStringLiteral(" İlçesi"),
                         firms::districtsSql(), QStringLiteral("ILCEKOD"), QStringLiteral("ILCE")),
             textField(QStringLiteral("BANKA"), QStringLiteral(" Banka Adı")),
             textField(QStringLiteral("SUBE"), QStringLiteral(" Şube Adı")),
             textField(QStringLiteral("BANHES"), QStringLiteral(" Banka Hesap No")),
             textField(QStringLiteral("TEL1"), QStringLiteral(" Telefon 1")),
             textField(QStringLiteral("TEL2"), QStringLiteral(" Telefon 2"))});
    auto *province = qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("ILKOD")));
    auto *district = qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("ILCEKOD")));
    // districtsSql filters on :IK, and the province drop-down's key fills that parameter.
    district->dependOn(province, QStringLiteral("IK"));
    qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("FTKOD")))
        ->addPopupItem(QStringLiteral("Faaliyet Türü Ekle"), [this] { return addActivity(); });
    setFirstField(QStringLiteral("FIRMA"));
    resize(560, sizeHint().height()); // room for a whole address or account number
}

QVariantMap FrmCarBil::newRecordDefaults() const
{
    return firms::newCardDefaults(core::ayar().ILKOD, core::ayar().ILCEKD);
}

void FrmCarBil::recordReady()
{
    auto *province = qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("ILKOD")));
    auto *district = qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("ILCEKOD")));
    // Reloading here lets activities and provinces added since the last opening appear.
    qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("FTKOD")))->refresh();
    province->refresh();
    // IK is taken from the loaded record, not from the province drop-down. This way the district
    // list matches the stored ILKOD before the user changes anything.
    district->setParameter(QStringLiteral("IK"), record().value(QStringLiteral("ILKOD")));
    district->refresh();
}

ui::Outcome FrmCarBil::saveRecord(ui::CardMode mode)
{
    const ui::Outcome outcome =
        firms::save(transaction(), record(), mode, commitMode(),
                    [](const QString &question) { return ui::messages().yesNo(question); });
    if (!outcome)
        FKOD = record().value(QStringLiteral("FKOD")).toLongLong();
    return outcome;
}

QString FrmCarBil::missingRecordMessage() const
{
    return QStringLiteral("Dikkat bir hata oluşru...");
}

QVariant FrmCarBil::addActivity()
{
    // The dialog commits the same way the card does. Under Commit::ByCaller, the new activity
    // waits for the caller's commit along with the firm.
    m_activityDialog.commit = commitMode();
    ui::modal().run(m_activityDialog, this);
    // Any Tag other than 1 means the dialog was left unsaved, so nothing is selected.
    if (m_activityDialog.Tag != 1)
        return {};
    return m_activityDialog.FTKOD;
}

} // namespace definitions
