/*
 * The unit card, a two-page form over BIRIM keyed by BKOD. The first page holds the unit's name,
 * officials and accounting fields under a heading. The second holds two committee tables made by
 * buildPairs. They use the card's own builder, so their fields bind to the same record as the
 * first page. saveRecord hands the record to units::save and, when that passes, copies the stored
 * BKOD into the public field for the caller.
 */
#include "definitions/frmbirbil.h"

#include "definitions/formparts.h"
#include "definitions/unitrules.h"
#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"
#include "ui/screenheading.h"

#include "ui/tablerecord.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

namespace definitions {

FrmBirBil::FrmBirBil(db::Transaction &transaction, QWidget *parent)
    : ui::CardScreen(transaction, QStringLiteral("BIRIM"), QStringLiteral("BKOD"),
                     QStringLiteral("FRMBIRBIL"), QStringLiteral("BİRİM BİLGİLERİ"), parent)
{
    auto *unit = new QWidget(this);
    auto *unitLayout = new QVBoxLayout(unit);
    unitLayout->addWidget(ui::heading(QStringLiteral("BİRİM  BİLGİLERİ"), unit));
    auto *fields = new QWidget(unit);
    unitLayout->addWidget(fields);
    buildInto(fields,
              {
                  textField(QStringLiteral("BKOD"), QStringLiteral(" Birim Kodu")),
                  textField(QStringLiteral("BIRIM"), QStringLiteral(" Birim Adı")),
                  textField(QStringLiteral("HADSOY"), QStringLiteral(" Harcama Y.Adı Soyadı")),
                  textField(QStringLiteral("HGOR"), QStringLiteral(" Harcama Y.Ünvanı")),
                  textField(QStringLiteral("DADSOY"), QStringLiteral(" Düzenleyen Adı Soy.")),
                  textField(QStringLiteral("DGOR"), QStringLiteral(" Düzenleyen Ünvanı")),
                  textField(QStringLiteral("MKOD"), QStringLiteral(" Muhasebe Kodu / Adı")),
                  textField(QStringLiteral("MUHASEBE"), QString()),
                  textField(QStringLiteral("MYADSOY"), QStringLiteral(" Muhasebe Yetkilisi")),
                  textField(QStringLiteral("MYGOR"), QStringLiteral(" Muh.Yetkilisi Görevi")),
                  textField(QStringLiteral("KKYET"), QStringLiteral(" Kontrol Yet. Adı Soyadı")),
                  textField(QStringLiteral("KKGOR"), QStringLiteral(" Kontrol Yet. Ünvanı")),
              });
    addPageWidget(QStringLiteral("Birim Tanımları"), unit);

    auto *committee = new QWidget(this);
    auto *committeeLayout = new QVBoxLayout(committee);
    QList<PairRow> members;
    // Four inspection members UYE1..UYE4 with titles UNV1..UNV4. Only the fourth has hidden set (i
    // == 4), so three are shown while the fourth stays bound to the record.
    for (int i = 1; i <= 4; ++i)
        members.append({QStringLiteral("Üye %1").arg(i), QStringLiteral("UYE%1").arg(i),
                        QStringLiteral("UNV%1").arg(i), i == 4});
    committeeLayout->addWidget(
        buildPairs(builder(), committee, QStringLiteral("MUAYENE KABUL KOMİSYONU"), members));
    QList<PairRow> officers;
    // Five cost officers GOR1..GOR5 with titles GUNV1..GUNV5. hidden is left at its default of
    // false, so all five are shown.
    for (int i = 1; i <= 5; ++i)
        officers.append({QStringLiteral("Üye %1").arg(i), QStringLiteral("GOR%1").arg(i),
                         QStringLiteral("GUNV%1").arg(i)});
    committeeLayout->addWidget(
        buildPairs(builder(), committee, QStringLiteral("YAKLAŞIK MALİYET GÖREVLİLERİ"), officers));
    addPageWidget(QStringLiteral("Komisyon Üyeleri"), committee);
    setFirstField(QStringLiteral("BKOD"));
}

ui::Outcome FrmBirBil::saveRecord(ui::CardMode mode)
{
    // An empty Outcome means success; only then is BKOD read back. BKOD is an editable field on
    // the card, so the stored key can differ from the one the card was opened with.
    const ui::Outcome outcome = units::save(transaction(), record(), mode);
    if (!outcome)
        BKOD = record().value(QStringLiteral("BKOD")).toString();
    return outcome;
}

QString FrmBirBil::missingRecordMessage() const
{
    return QStringLiteral("Dikkat bir hata oluşru...");
}

} // namespace definitions
