/*
 * The material card for STOK rows keyed on SKOD, built on ui::CardScreen. Beside the bound fields
 * it offers a button that copies the chosen account's name into the material name, the account
 * picker and a drop-down both bound to HKOD, and "Grup Ekle" on the group list. Two suggestion
 * grids follow the material name, names on the left and accounts on the right; a double click
 * takes an account once accounts::checkChoice lets it. Each nested dialog receives the card's own
 * commit rule, and saveRecord hands back the saved SKOD.
 */
#include "definitions/frmmlzbil.h"

#include "definitions/accountrules.h"
#include "definitions/formparts.h"
#include "definitions/frmgrpekle.h"
#include "definitions/frmhesbul.h"
#include "definitions/materialrules.h"
#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"

#include "db/dberror.h"
#include "ui/boundlineedit.h"
#include "ui/grid.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QBoxLayout>
#include <QPushButton>

namespace definitions {

FrmMlzBil::FrmMlzBil(db::Transaction &transaction, FrmHesBul &accountPicker,
                     FrmGrpEkle &groupDialog, QWidget *parent)
    : ui::CardScreen(transaction, QStringLiteral("STOK"), QStringLiteral("SKOD"),
                     QStringLiteral("FRMMLZBIL"), QStringLiteral("MALZEME BİLGİLERİ"), parent),
      m_accountPicker(accountPicker), m_groupDialog(groupDialog),
      m_accountList(new ui::LookupCombo(this)), m_names(new ui::QueryModel(this)),
      m_accounts(new ui::QueryModel(this)), m_nameGrid(new ui::Grid(this)),
      m_accountGrid(new ui::Grid(this))
{
    // TUR is a coded field whose choices come from the STOK.TUR code list.
    const ui::FieldSpec kind =
        codeField(QStringLiteral("TUR"), QStringLiteral(" Türü"), QStringLiteral("STOK.TUR"));
    addPage(QString(),
            {textField(QStringLiteral("SKOD"), QStringLiteral(" Malzeme Kodu")),
             textField(QStringLiteral("STOKADI"), QStringLiteral(" Malzeme Adı")),
             lookupField(QStringLiteral("OLCU"), QStringLiteral(" Birimi"),
                         materials::unitsOfMeasureSql(), QStringLiteral("OLCU"),
                         QStringLiteral("OLCU")),
             lookupField(QStringLiteral("GKOD"), QStringLiteral(" Grubu"), materials::groupsSql(),
                         QStringLiteral("GKOD"), QStringLiteral("GRUP")),
             textField(QStringLiteral("HKOD"), QStringLiteral(" Taşınır Kodu")), kind});

    auto *copyName = new QPushButton(QStringLiteral("<"), this);
    copyName->setObjectName(QStringLiteral("HESADIAL"));
    copyName->setToolTip(QStringLiteral("Taşınır hesap adını malzeme adına aktarır"));
    connect(copyName, &QPushButton::clicked, this, [this] { copyAccountName(); });
    addBeside(editor(QStringLiteral("STOKADI")), {copyName});

    auto *picker = new QPushButton(QStringLiteral("..."), this);
    picker->setObjectName(QStringLiteral("HESBUL"));
    connect(picker, &QPushButton::clicked, this, [this] { pickAccount(); });
    m_accountList->setObjectName(QStringLiteral("HPLAN"));
    m_accountList->setQuery(transaction, materials::accountsSql(), QStringLiteral("HKOD"),
                            QStringLiteral("ACIK"));
    // The drop-down is bound to the same HKOD field as the code box, so picking in either changes
    // the record's account.
    m_accountList->bind(&record(), QStringLiteral("HKOD"));
    addBeside(editor(QStringLiteral("HKOD")), {picker, m_accountList});

    auto *groups = qobject_cast<ui::LookupCombo *>(editor(QStringLiteral("GKOD")));
    // The pop-up item takes addGroup's result: the new group's number, or an empty QVariant when
    // the dialog was not saved.
    groups->addPopupItem(QStringLiteral("Grup Ekle"), [this] { return addGroup(); });

    // Suggestions that follow the typed name.
    m_names->setTransaction(transaction);
    m_names->setColumns(
        {ui::GridColumn(QStringLiteral("STOKADI"), QStringLiteral("Malzeme Adı"), 260)});
    m_nameGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_nameGrid->setGridModel(m_names);
    m_accounts->setTransaction(transaction);
    m_accounts->setColumns(
        {ui::GridColumn(QStringLiteral("HKOD"), QStringLiteral("Taşınır Kodu"), 110),
         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Taşınır Hesap Adı"), 260)});
    m_accountGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_accountGrid->setGridModel(m_accounts);
    connect(m_accountGrid, &ui::Grid::rowDoubleClicked, this,
            [this](int row) { takeSuggestedAccount(row); });
    auto *suggestions = new QHBoxLayout;
    suggestions->addWidget(m_nameGrid, 1);
    suggestions->addWidget(m_accountGrid, 1);
    contentLayout()->addLayout(suggestions, 1);
    // Typing refreshes through textEdited before the record holds the text; onFieldChanged covers
    // values set by code, such as copyAccountName.
    connect(qobject_cast<ui::BoundLineEdit *>(editor(QStringLiteral("STOKADI"))),
            &QLineEdit::textEdited, this, [this] { refreshSuggestions(); });
    ui::onFieldChanged(&record(), QStringLiteral("STOKADI"), this,
                       [this] { refreshSuggestions(); });
    setFirstField(QStringLiteral("STOKADI"));
    resize(720, 560);
}

QVariantMap FrmMlzBil::newRecordDefaults() const
{
    return materials::newCardDefaults();
}

void FrmMlzBil::recordReady()
{
    // Rereads every lookup drop-down (unit, group and account list) so each new or loaded record
    // sees current lists.
    for (auto *list : findChildren<ui::LookupCombo *>())
        list->refresh();
    refreshSuggestions();
}

void FrmMlzBil::refreshSuggestions()
{
    auto *name = qobject_cast<ui::BoundLineEdit *>(editor(QStringLiteral("STOKADI")));
    // While the name box has focus its text may not be in the record yet, so the typed text wins:
    // typing "kal" into an empty record searches "kal".
    const QString text = name && name->hasFocus()
                             ? name->text()
                             : record().value(QStringLiteral("STOKADI")).toString();
    ui::openList(*m_names, materials::nameSuggestions(text));
    ui::openList(*m_accounts, materials::accountSuggestions(text));
}

ui::Outcome FrmMlzBil::saveRecord(ui::CardMode mode)
{
    const ui::Outcome outcome = materials::save(transaction(), record(), mode, commitMode());
    // SKOD is updated only when the save returns no refusal.
    if (!outcome)
        SKOD = record().value(QStringLiteral("SKOD")).toString();
    return outcome;
}

QString FrmMlzBil::missingRecordMessage() const
{
    return QStringLiteral("Dikkat bir hata oluşru...");
}

void FrmMlzBil::copyAccountName()
{
    const QVariant name = m_accountList->rowValue(QStringLiteral("ACIK"));
    // Copies nothing when no account row is chosen or its name is empty; a longer name is cut to
    // STOKADI's maximum length.
    if (name.isValid() && !name.toString().isEmpty())
        record().setValue(QStringLiteral("STOKADI"),
                          name.toString().left(record().maxLength(QStringLiteral("STOKADI"))));
}

void FrmMlzBil::pickAccount()
{
    // Moves the boxes into the record first so the picker starts from the code just typed.
    record().updateRecord();
    m_accountPicker.searchCode = record().value(QStringLiteral("HKOD")).toString();
    m_accountPicker.commit = commitMode();
    m_accountPicker.Tag = 1;
    ui::modal().run(m_accountPicker, this);
    if (m_accountPicker.Tag == 1) {
        // Reread because the picker can add a code that the drop-down does not yet hold.
        m_accountList->refresh(); // a code added inside the picker
        record().setValueUnchecked(QStringLiteral("HKOD"), m_accountPicker.HKOD);
    }
}

void FrmMlzBil::takeSuggestedAccount(int row)
{
    const QString code = m_accounts->value(row, QStringLiteral("HKOD")).toString();
    try {
        // checkChoice can refuse the code or throw DbError; either way HKOD keeps its old value.
        if (const auto refusal = accounts::checkChoice(transaction(), code)) {
            ui::messages().warning(*refusal);
            return;
        }
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
        return;
    }
    record().setValueUnchecked(QStringLiteral("HKOD"), code);
}

QVariant FrmMlzBil::addGroup()
{
    m_groupDialog.commit = commitMode();
    ui::modal().run(m_groupDialog, this);
    // Tag other than 1 means no group was saved, so the list gets an empty value.
    if (m_groupDialog.Tag != 1)
        return {};
    return m_groupDialog.GKOD;
}

} // namespace definitions
