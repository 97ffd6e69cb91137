/*
 * Firm list with three filters (kind, province, activity) and an order choice; any change
 * refreshes the list. The province and activity drop-downs hold names. On each keyChanged the name
 * is turned into a code through firms::provinceCode or firms::activityCode and kept in
 * m_provinceCode or m_activityCode. listQuery puts those codes, the kind letter and the order into
 * a firms::ListFilter. The commands run the shared card and search picker with Commit::Now and
 * then select the firm by FKOD. onActivate resets every filter before its single refresh.
 */
#include "definitions/frmcarlst.h"

#include "definitions/firmrules.h"
#include "definitions/frmcarara.h"
#include "definitions/frmcarbil.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/listscreen.h"

#include "core/codeletters.h"
#include "db/dberror.h"
#include "ui/formradio.h"
#include "ui/grid.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/querymodel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace definitions {

namespace {

// The first item of every filter; it carries no code, so choosing it leaves that filter out of the
// query.
const QString kAll = QStringLiteral("TÜMÜ");

} // namespace

FrmCarLst::FrmCarLst(db::Transaction &transaction, FrmCarBil &card, FrmCarAra &search,
                     QWidget *parent)
    : ui::ListScreen(transaction, QStringLiteral("FRMCARLST"), QStringLiteral("CARİ HESAP LİSTESİ"),
                     QString(), parent),
      m_card(card), m_search(search), m_kind(new QComboBox(this)),
      m_province(new ui::LookupCombo(this)), m_activity(new ui::LookupCombo(this)),
      m_order(new ui::RadioGroup(QStringLiteral("Sıralama"), this))
{
    m_kind->setObjectName(QStringLiteral("ComboBox1"));
    m_province->setObjectName(QStringLiteral("ComboBox2"));
    m_activity->setObjectName(QStringLiteral("ComboBox3"));
    m_order->setObjectName(QStringLiteral("RadioGroup1"));
    // TÜMÜ gets no data, so its currentData is empty. Each word of the FIRMA.TUR table that
    // follows carries its letter as data.
    m_kind->addItem(kAll);
    for (const auto &[letter, word] : core::codeTable(QStringLiteral("FIRMA.TUR")))
        m_kind->addItem(word, letter);
    // Key and shown column are both ILADI: the drop-down yields the province name, and its code is
    // looked up separately.
    m_province->setQuery(transaction, firms::provinceFilterSql(), QStringLiteral("ILADI"),
                         QStringLiteral("ILADI"));
    m_province->setAllItem(kAll);
    m_activity->setQuery(transaction, firms::activityFilterSql(), QStringLiteral("FAAL"),
                         QStringLiteral("FAAL"));
    m_activity->setAllItem(kAll);
    // Indexes 0, 1 and 2 map to ByName, ByContact and ByPlace in listQuery.
    m_order->setItems(
        {QStringLiteral("Hesap Adı"), QStringLiteral("Yetkli"), QStringLiteral("İl/İlçe")});
    m_order->setIndex(0);
    // Each caption is made the buddy label of its box, and the boxes share the spare width with
    // stretch 1.
    for (auto [caption, box] :
         {std::pair{QStringLiteral(" Tür"), static_cast<QWidget *>(m_kind)},
          std::pair{QStringLiteral(" İli"), static_cast<QWidget *>(m_province)},
          std::pair{QStringLiteral(" Faaliyeti"), static_cast<QWidget *>(m_activity)}}) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        filterLayout()->addWidget(label);
        filterLayout()->addWidget(box, 1);
    }
    filterLayout()->addWidget(m_order);

    connect(m_kind, &QComboBox::activated, this, [this] { refresh(); });
    connect(m_province, &ui::LookupCombo::keyChanged, this, [this] {
        // The code is cleared first, so TÜMÜ, an empty name or a failed lookup all leave the list
        // without a province filter. A DbError is shown, and the list still refreshes.
        m_provinceCode.clear();
        const QString name = m_province->key().toString();
        try {
            if (!name.isEmpty())
                m_provinceCode = firms::provinceCode(this->transaction(), name);
        } catch (const db::DbError &error) {
            ui::messages().error(error.userMessage());
        }
        refresh();
    });
    connect(m_activity, &ui::LookupCombo::keyChanged, this, [this] {
        // Same as the province filter: no name or a failed lookup means no activity filter.
        m_activityCode.reset();
        const QString name = m_activity->key().toString();
        try {
            if (!name.isEmpty())
                m_activityCode = firms::activityCode(this->transaction(), name);
        } catch (const db::DbError &error) {
            ui::messages().error(error.userMessage());
        }
        refresh();
    });
    connect(m_order, &ui::RadioGroup::changed, this, [this] { refresh(); });

    addPlaceColumn(model());
    // TUR is shown as words through the FIRMA.TUR/LISTE codes; YER is the calculated place column
    // added just above.
    setColumns({ui::GridColumn(QStringLiteral("FIRMA"), QStringLiteral("Cari Hesap Adı"), 240),
                ui::GridColumn(QStringLiteral("TUR"), QStringLiteral("Türü"), 90)
                    .withCodes(QStringLiteral("FIRMA.TUR/LISTE")),
                ui::GridColumn(QStringLiteral("YETKILI"), QStringLiteral("Yetkili"), 150),
                ui::GridColumn(QStringLiteral("YER"), QStringLiteral("İl / İlçe"), 150),
                ui::GridColumn(QStringLiteral("FAAL"), QStringLiteral("Faailyet Alanı"), 130),
                ui::GridColumn(QStringLiteral("TEL1"), QStringLiteral("Telefon"), 100)});
    addCommand(QStringLiteral("F2-Ekle"), Qt::Key_F2, [this] { addFirm(); });
    addCommand(QStringLiteral("F3-Ara"), Qt::Key_F3, [this] { searchFirm(); });
    addCommand(QStringLiteral("F4-Değiştir"), Qt::Key_F4, [this] { changeFirm(); });
    addCommand(QStringLiteral("F10-Sil"), Qt::Key_F10, [this] { deleteFirm(); });
    addCommand(QStringLiteral("ESC-Çıkış"), Qt::Key_Escape, [this] { closeWith(Accepted); });
    connect(grid(), &ui::Grid::rowDoubleClicked, this, [this] { changeFirm(); });
    resize(900, 560);
}

ui::ListQuery FrmCarLst::listQuery() const
{
    firms::ListFilter filter;
    // An empty string when TÜMÜ is chosen, since that item has no data.
    filter.tur = m_kind->currentData().toString();
    filter.ilkod = m_provinceCode;
    filter.ftkod = m_activityCode;
    switch (m_order->index()) {
    case 1:
        filter.order = firms::ListFilter::Order::ByContact;
        break;
    case 2:
        filter.order = firms::ListFilter::Order::ByPlace;
        break;
    // Index 0 and any unexpected index fall back to ordering by name.
    default:
        filter.order = firms::ListFilter::Order::ByName;
    }
    return firms::listQuery(filter);
}

void FrmCarLst::onActivate()
{
    for (ui::LookupCombo *filter : {m_province, m_activity}) {
        // Signals are blocked so that reloading and clearing the key do not fire keyChanged.
        // Otherwise each would run a code lookup and a refresh; the codes are cleared directly
        // below and one refresh follows.
        const QSignalBlocker blocker(filter);
        filter->refresh();
        filter->setKey(QVariant());
    }
    m_provinceCode.clear();
    m_activityCode.reset();
    // setCurrentIndex does not emit activated, so this reset causes no extra refresh.
    m_kind->setCurrentIndex(0);
    refresh();
}

void FrmCarLst::addFirm()
{
    m_card.Tag = 0;
    m_card.commit = ui::Commit::Now;
    ui::modal().run(m_card, this);
    if (m_card.Tag == 1)
        refreshAndSelect(QStringLiteral("FKOD"), m_card.FKOD);
    else
        refresh();
}

void FrmCarLst::searchFirm()
{
    // The picker passes its commit mode on to the card, so a firm added from the search also
    // commits at once.
    m_search.commit = ui::Commit::Now;
    ui::modal().run(m_search, this);
    // A cancelled search leaves the list and its selection untouched.
    if (m_search.Tag == 1)
        refreshAndSelect(QStringLiteral("FKOD"), m_search.FKOD);
}

void FrmCarLst::changeFirm()
{
    if (model().currentRow() < 0)
        return;
    const qint64 fkod = current(QStringLiteral("FKOD")).toLongLong();
    m_card.FKOD = fkod;
    m_card.Tag = 1;
    m_card.commit = ui::Commit::Now;
    ui::modal().run(m_card, this);
    // FKOD is not a field on the card, so the firm keeps its number and is selected again whether
    // or not it was saved.
    refreshAndSelect(QStringLiteral("FKOD"), fkod);
}

void FrmCarLst::deleteFirm()
{
    if (model().currentRow() < 0)
        return;
    const qint64 fkod = current(QStringLiteral("FKOD")).toLongLong();
    if (!ui::messages().yesNo(
            QStringLiteral("DİKKAT! Bu Firma Bilgileri Silinecektir.Onaylıyormusunuz")))
        return;
    // firms::remove refuses a firm that is still in use. Otherwise it deletes and commits, and the
    // list is reloaded.
    if (const ui::Outcome refusal = firms::remove(transaction(), fkod)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    refresh();
}

} // namespace definitions
