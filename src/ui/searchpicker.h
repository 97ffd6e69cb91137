#pragma once

#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/picker.h"

class QLineEdit;

namespace db {
class Transaction;
}

namespace ui {

class Grid;
class QueryModel;
class RadioGroup;

// The shape of a search picker (materials, firms ...): a search text (Edit1) looked up in the
// column chosen in RG1, a read-only grid (DBGrid1) read again at every change of the text, "F2-Kart
// Ekle" (a new card, then the list again), "F5-Seç" (also a double click, Enter in the text
// or in the grid) and "ESC-Çıkış" (also Esc). Every opening starts afresh: empty text, the
// first column, every row. "F2-Kart Ekle" passes the showing's commit mode (Picker::commit) on
// to the card.
class SearchPicker : public Picker
{
    Q_OBJECT

public:
    QLineEdit *searchText() const { return m_text; }
    RadioGroup *searchColumn() const { return m_column; }
    Grid *grid() const { return m_grid; }
    QueryModel &model() const { return *m_model; }

protected:
    SearchPicker(db::Transaction &transaction, const QString &objectName, const QString &caption,
                 const QStringList &columnChoices, const QList<GridColumn> &columns,
                 QWidget *parent);

    db::Transaction &transaction() const { return m_transaction; }
    // The statement for the chosen column (0 or 1) and the text.
    virtual ListQuery searchQuery(int column, const QString &text) const = 0;
    // "F2-Kart Ekle": opens the card in add mode.
    virtual void openNewCard() = 0;

    void onActivate() override;
    void refresh();

private:
    db::Transaction &m_transaction;
    QLineEdit *m_text;
    RadioGroup *m_column;
    Grid *m_grid;
    QueryModel *m_model;
    bool m_resetting = false;
};

} // namespace ui
