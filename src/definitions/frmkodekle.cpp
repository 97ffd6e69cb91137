/*
 * Adds one detail code to HPLAN under the parent code STKOD. A cached TableRecord holds the new
 * row; the form builder binds the HKOD, ACIK and KDV boxes to it, and the grid lists the codes
 * that start with what is typed. The caller sets STKOD and STAD before showing, since onActivate
 * reads them to drop any previous row, append defaults derived from STKOD and list its children.
 * save() moves the boxes into the record, lets accounts::addDetailCode refuse or store it under
 * the commit rule, and hands back HKOD with Tag 1; cancel() drops the row with Tag 0.
 */
#include "definitions/frmkodekle.h"

#include "definitions/accountrules.h"
#include "definitions/formparts.h"
#include "ui/commandbutton.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"

#include "ui/boundlineedit.h"
#include "ui/grid.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>

namespace definitions {

FrmKodEkle::FrmKodEkle(db::Transaction &transaction, QWidget *parent)
    : ui::Screen(parent), m_transaction(transaction),
      m_record(std::make_unique<ui::TableRecord>(transaction, QStringLiteral("HPLAN"),
                                                 QStringList{QStringLiteral("HKOD")})),
      m_builder(m_record.get(), &transaction), m_parentCode(new QLineEdit(this)),
      m_parentName(new QLineEdit(this)), m_grid(new ui::Grid(this)),
      m_model(new ui::QueryModel(this))
{
    setObjectName(QStringLiteral("FRMKODEKLE"));
    setWindowTitle(QStringLiteral("HESAP KODU EKLEME"));
    // With no close box, F5-Kayıt and F6-Vazgeç are the ways out the form offers.
    setChrome(Chrome::NoCloseBox);
    useOwnCloseFlag();
    // The appended row stays pending in the record; cancelUpdates discards it in both onActivate
    // and cancel.
    m_record->setWriteMode(ui::TableRecord::WriteMode::Cached);

    auto *layout = new QVBoxLayout(this);
    auto *parentBox = new QWidget(this);
    auto *parentForm = new QFormLayout(parentBox);
    m_parentCode->setObjectName(QStringLiteral("STKOD"));
    m_parentName->setObjectName(QStringLiteral("STAD"));
    // The parent code and name are shown only; they come from STKOD and STAD.
    for (QLineEdit *box : {m_parentCode, m_parentName})
        box->setReadOnly(true);
    parentForm->addRow(QStringLiteral(" ANA HESAP KODU"), m_parentCode);
    parentForm->addRow(QStringLiteral(" ANA HESAP ADI"), m_parentName);
    layout->addWidget(parentBox);

    auto *fields = new QWidget(this);
    ui::FieldSpec kdv = textField(QStringLiteral("KDV"), QStringLiteral(" Kdv Oranı (%)"));
    // KDV is edited as a number rather than free text.
    kdv.kind = ui::FieldSpec::Kind::Number;
    m_builder.build(fields,
                    {textField(QStringLiteral("HKOD"), QStringLiteral(" Detay Hesap Kodu")),
                     textField(QStringLiteral("ACIK"), QStringLiteral(" Detay Hesap Adı")), kdv});
    layout->addWidget(fields);

    m_model->setTransaction(transaction);
    m_model->setColumns({ui::GridColumn(QStringLiteral("HKOD"), QStringLiteral("Hesap Kodu"), 150),
                         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Hesap Adı"), 330)});
    m_grid->setGridModel(m_model);
    layout->addWidget(m_grid, 1);
    // The codes below follow every keystroke in the code box.
    connect(m_builder.editor<ui::BoundLineEdit>(QStringLiteral("HKOD")), &QLineEdit::textEdited,
            this, [this](const QString &code) {
                // Once the typed code reaches kFullLength, the grid keeps the list from the
                // previous keystroke.
                if (code.size() < accounts::kFullLength)
                    listStartingWith(code);
            });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    layout->addLayout(buttons);
    ui::commandButton(this, buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    ui::commandButton(this, buttons, QStringLiteral("F6-Vazgeç"), Qt::Key_F6, [this] { cancel(); });
    resize(560, 420);
}

FrmKodEkle::~FrmKodEkle() = default;

void FrmKodEkle::onActivate()
{
    // Cleared so that a dialog closed without saving hands back no code from an earlier showing.
    HKOD.clear();
    m_parentCode->setText(STKOD);
    m_parentName->setText(STAD);
    // Drops any row left from the last showing before appending, so only one new row is ever
    // pending.
    m_record->cancelUpdates();
    m_record->append(accounts::newDetailDefaults(STKOD));
    listStartingWith(STKOD);
    if (QWidget *code = editor(QStringLiteral("HKOD")))
        code->setFocus();
}

void FrmKodEkle::listStartingWith(const QString &code)
{
    ui::openList(*m_model, accounts::startingWithQuery(code));
}

void FrmKodEkle::save()
{
    // A box refused its value; the refusal carries no text, only the field so the cursor can
    // return to it.
    if (!m_record->updateRecord()) { // the box said why; the cursor goes back to it
        ui::showRefusal(ui::Refusal{QString(), m_record->refusedField()}, this);
        return;
    }
    if (const ui::Outcome refusal =
            accounts::addDetailCode(m_transaction, *m_record, STKOD, commit)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    // The hand-back is read from the record after addDetailCode has accepted it.
    HKOD = m_record->value(QStringLiteral("HKOD")).toString();
    Tag = 1;
    closeWith(Accepted);
}

void FrmKodEkle::cancel()
{
    Tag = 0;
    m_record->cancelUpdates();
    closeWith(Rejected);
}

} // namespace definitions
