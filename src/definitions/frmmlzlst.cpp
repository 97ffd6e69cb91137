/*
 * Lists materials with filters on unit, group and kind and an order by code or name, each change
 * rereading the list through listQuery. The group drop-down is keyed by name, so its handler looks
 * the name up into m_groupCode, the number the filter needs. Adding, changing and searching use
 * the shared card and search picker with Commit::Now, and changing and searching reselect the code
 * involved. "Taşınır Kontrol" scans from the current row for an account problem and moves the
 * cursor onto it.
 */
#include "definitions/frmmlzlst.h"

#include "definitions/frmmlzara.h"
#include "definitions/frmmlzbil.h"
#include "definitions/materialrules.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/listscreen.h"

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

// The first entry of each filter; choosing it filters nothing.
const QString kAll = QStringLiteral("TÜMÜ");

} // namespace

FrmMlzLst::FrmMlzLst(db::Transaction &transaction, FrmMlzBil &card, FrmMlzAra &search,
                     QWidget *parent)
    : ui::ListScreen(transaction, QStringLiteral("FRMMLZLST"), QStringLiteral("MALZEME LİSTESİ"),
                     QString(), parent),
      m_card(card), m_search(search), m_unit(new ui::LookupCombo(this)),
      m_group(new ui::LookupCombo(this)), m_kind(new QComboBox(this)),
      m_order(new ui::RadioGroup(QStringLiteral("Sıralama"), this))
{
    m_unit->setObjectName(QStringLiteral("ComboBox1"));
    m_group->setObjectName(QStringLiteral("ComboBox2"));
    m_kind->setObjectName(QStringLiteral("ComboBox3"));
    m_order->setObjectName(QStringLiteral("RadioGroup1"));
    m_unit->setQuery(transaction, materials::unitOfMeasureFilterSql(), QStringLiteral("OLCU"),
                     QStringLiteral("OLCU"));
    m_unit->setAllItem(kAll);
    m_group->setQuery(transaction, materials::groupFilterSql(), QStringLiteral("GRUP"),
                      QStringLiteral("GRUP"));
    m_group->setAllItem(kAll);
    m_kind->addItems(
        {kAll, QStringLiteral("Sarf"), QStringLiteral("Demirbaş"), QStringLiteral("Hizmet")});
    m_order->setItems({QStringLiteral("Kodu"), QStringLiteral("Adı")});
    m_order->setIndex(0);
    for (auto [caption, box] :
         {std::pair{QStringLiteral(" Birimi"), static_cast<QWidget *>(m_unit)},
          std::pair{QStringLiteral(" Grubu"), static_cast<QWidget *>(m_group)},
          std::pair{QStringLiteral(" Türü"), static_cast<QWidget *>(m_kind)}}) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        filterLayout()->addWidget(label);
        filterLayout()->addWidget(box, 1);
    }
    filterLayout()->addWidget(m_order);

    connect(m_unit, &ui::LookupCombo::keyChanged, this, [this] { refresh(); });
    // The group filter is reset first, so an empty name or a failed lookup leaves no stale group
    // in the query; the list is refreshed in every case.
    connect(m_group, &ui::LookupCombo::keyChanged, this, [this] {
        // The group chosen by name stands for its number.
        m_groupCode.reset();
        const QString name = m_group->key().toString();
        if (!name.isEmpty()) {
            try {
                m_groupCode = materials::groupCode(this->transaction(), name);
            } catch (const db::DbError &error) {
                ui::messages().error(error.userMessage());
            }
        }
        refresh();
    });
    // activated fires only on the clerk's choice, so setCurrentIndex(0) in onActivate does not
    // refresh twice.
    connect(m_kind, &QComboBox::activated, this, [this] { refresh(); });
    connect(m_order, &ui::RadioGroup::changed, this, [this] { refresh(); });

    setColumns({ui::GridColumn(QStringLiteral("SKOD"), QStringLiteral("Malzeme Kodu"), 100),
                ui::GridColumn(QStringLiteral("HKOD"), QStringLiteral("Taşınır Kodu"), 120),
                ui::GridColumn(QStringLiteral("STOKADI"), QStringLiteral("Malzeme Adı"), 260),
                ui::GridColumn(QStringLiteral("OLCU"), QStringLiteral("Birimi"), 60),
                ui::GridColumn(QStringLiteral("GRUP"), QStringLiteral("Malzeme Grubu"), 140),
                ui::GridColumn(QStringLiteral("TUR"), QStringLiteral("Malzeme Türü"), 90)
                    .withCodes(QStringLiteral("STOK.TUR/LISTE"))});
    addCommand(QStringLiteral("F2-Ekle"), Qt::Key_F2, [this] { addMaterial(); });
    addCommand(QStringLiteral("F3-Ara"), Qt::Key_F3, [this] { searchMaterial(); });
    addCommand(QStringLiteral("F4-Değiştir"), Qt::Key_F4, [this] { changeMaterial(); });
    addCommand(QStringLiteral("F10-Sil"), Qt::Key_F10, [this] { deleteMaterial(); });
    addCommand(QStringLiteral("Taşınır Kontrol"), {}, [this] { checkAccounts(); });
    addCommand(QStringLiteral("ESC-Çıkış"), Qt::Key_Escape, [this] { closeWith(Accepted); });
    connect(grid(), &ui::Grid::rowDoubleClicked, this, [this] { changeMaterial(); });
    resize(860, 560);
}

ui::ListQuery FrmMlzLst::listQuery() const
{
    materials::ListFilter filter;
    filter.olcu = m_unit->key().toString();
    filter.gkod = m_groupCode;
    // Index 0 is "TÜMÜ"; other kinds pass their first letter, so "Demirbaş" filters on "D".
    if (m_kind->currentIndex() > 0)
        filter.tur = m_kind->currentText().left(1);
    // Index 1 is "Adı"; any other index orders by code.
    filter.order = m_order->index() == 1 ? materials::ListFilter::Order::ByName
                                         : materials::ListFilter::Order::ByCode;
    return materials::listQuery(filter);
}

void FrmMlzLst::onActivate()
{
    // Every activation fills the filters afresh, each on "TÜMÜ".
    for (ui::LookupCombo *filter : {m_unit, m_group}) {
        // The blocker keeps refresh and setKey from firing keyChanged, so the list is read once at
        // the end instead of per filter.
        const QSignalBlocker blocker(filter);
        filter->refresh();
        filter->setKey(QVariant());
    }
    // Reset by hand because keyChanged, which normally clears it, was blocked above.
    m_groupCode.reset();
    m_kind->setCurrentIndex(0);
    refresh();
}

void FrmMlzLst::addMaterial()
{
    m_card.Tag = 0;
    // From the list a save is committed at once; Tag 0 opens the card for a new material.
    m_card.commit = ui::Commit::Now;
    ui::modal().run(m_card, this);
    refresh();
}

void FrmMlzLst::searchMaterial()
{
    m_search.commit = ui::Commit::Now;
    ui::modal().run(m_search, this);
    // Tag 1 means a material was chosen; its code is reselected after rereading.
    if (m_search.Tag == 1)
        refreshAndSelect(QStringLiteral("SKOD"), m_search.SKOD);
}

void FrmMlzLst::changeMaterial()
{
    if (model().currentRow() < 0)
        return;
    const QString code = current(QStringLiteral("SKOD")).toString();
    m_card.SKOD = code;
    m_card.Tag = 1;
    m_card.commit = ui::Commit::Now;
    ui::modal().run(m_card, this);
    // After a save the card's SKOD may differ from the code opened, so the saved code is
    // reselected; otherwise the original row is.
    refreshAndSelect(QStringLiteral("SKOD"), m_card.Tag == 1 ? m_card.SKOD : code);
}

void FrmMlzLst::deleteMaterial()
{
    if (model().currentRow() < 0)
        return;
    const QString code = current(QStringLiteral("SKOD")).toString();
    if (!ui::messages().yesNo(
            QStringLiteral("DİKKAT! Bu Malzeme Bilgileri Silinecektir.Onaylıyormusunuz")))
        return;
    // A set Outcome is the refusal; the list stays as it was.
    if (const ui::Outcome refusal = materials::remove(transaction(), code)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    refresh();
}

void FrmMlzLst::checkAccounts()
{
    // The check starts at the selected row; with none selected it does nothing.
    const int from = model().currentRow();
    if (from < 0)
        return;
    try {
        // Fetches all rows first so rowCount covers the whole list, not just the rows read so far.
        model().fetchAll();
        const auto problem =
            materials::findAccountProblem(transaction(), from, model().rowCount(), [this](int row) {
                return std::pair{model().value(row, QStringLiteral("TUR")).toString(),
                                 model().value(row, QStringLiteral("HKOD")).toString()};
            });
        if (problem) {
            // Puts the cursor on the problem row before showing its message.
            model().setCurrentRow(problem->row);
            ui::messages().warning(problem->message);
        }
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
    }
}

} // namespace definitions
