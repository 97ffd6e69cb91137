#pragma once

#include "ui/boundlineedit.h"
#include "ui/commandoutcome.h"
#include "ui/screen.h"

class QLineEdit;

namespace db {
class Transaction;
}

namespace ui {

// The small dialogs that add one named entry (a material group, a field of activity): one box
// named after its column, "F5-Kayıt" and "F6-Vazgeç". Tag comes back 1 when an entry was
// added; the subclass hands back the new number. Each opening starts with an empty box.
class NameDialog : public Screen
{
    Q_OBJECT

public:
    // Whether the new entry is committed here: the card that opens the dialog passes on its
    // own rule (committing when the card was opened from a definition list).
    Commit commit = Commit::Now;

    QLineEdit *nameBox() const { return m_name; }
    void save();
    void cancel();

protected:
    NameDialog(db::Transaction &transaction, const QString &objectName, const QString &caption,
               const QString &field, const QString &label, QWidget *parent);

    db::Transaction &transaction() const { return m_transaction; }
    // Checks and writes the entry; on success the subclass keeps the new number.
    virtual Outcome add(const QString &name) = 0;
    // Before an opening: forget the last number.
    virtual void clearHandBack() = 0;

    void onActivate() override;

private:
    db::Transaction &m_transaction;
    BoundLineEdit *m_name;
};

} // namespace ui
