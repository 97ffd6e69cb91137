/*
 * Base screen for adding one named entry. The constructor builds a single labelled box and two
 * command buttons. Each opening clears the box and the subclass's hand-back. save() calls the
 * subclass's add() and closes with Tag 1 only when add() refuses nothing.
 */
#include "ui/namedialog.h"

#include "ui/commandbutton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace ui {

NameDialog::NameDialog(db::Transaction &transaction, const QString &objectName,
                       const QString &caption, const QString &field, const QString &label,
                       QWidget *parent)
    : Screen(parent), m_transaction(transaction), m_name(new BoundLineEdit(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setChrome(Chrome::NoCloseBox);
    m_name->setObjectName(field);
    m_name->setColumnLimit(field, 30); // GRUP and FAAL are 30 characters wide
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *caption2 = new QLabel(label, this);
    // With the label as buddy, the label's mnemonic moves focus into the box.
    caption2->setBuddy(m_name);
    row->addWidget(caption2);
    row->addWidget(m_name, 1);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    // The stretch comes before the buttons, which pushes them to the right end of their row.
    buttons->addStretch();
    layout->addLayout(buttons);
    commandButton(this, buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    commandButton(this, buttons, QStringLiteral("F6-Vazgeç"), Qt::Key_F6, [this] { cancel(); });
}

void NameDialog::onActivate()
{
    m_name->clear();
    // The previous number is forgotten first, so whatever is handed back belongs to this opening
    // alone.
    clearHandBack();
    m_name->setFocus();
}

void NameDialog::save()
{
    // A set Outcome is a refusal. It is shown, and the dialog stays open with the typed name so it
    // can be corrected.
    if (const Outcome refusal = add(m_name->text())) {
        showRefusal(*refusal, this);
        return;
    }
    // Tag is set before closing, so the caller sees 1 when it reads Tag after run() returns.
    Tag = 1;
    closeWith(Accepted);
}

void NameDialog::cancel()
{
    Tag = 0;
    closeWith(Rejected);
}

} // namespace ui
