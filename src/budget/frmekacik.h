#pragma once

#include "budget/explanations.h"
#include "ui/screen.h"

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace ui {
class Grid;
class RowsModel;
} // namespace ui

namespace budget {

class AccountingLink;

// FRMEKACIK "AÇIKLAMA": the long explanations of the economic codes, read from the accounting
// database. The list of codes at the left; above the explanation the current code (STKOD) and
// its name (STACIK); the explanation itself, plain or rich text, read-only. Only "ESC-Çıkış"
// (or Esc) closes it.
class FrmEkAcik final : public ui::Screen
{
    Q_OBJECT

public:
    FrmEkAcik(AccountingLink &link, QWidget *parent = nullptr);
    ~FrmEkAcik() override;

    void exit(); // "ESC-Çıkış"

    ui::Grid *grid() const { return m_grid; }
    ui::RowsModel &model() const { return *m_model; }
    const std::vector<Explanation> &rows() const { return m_rows; }

protected:
    void onActivate() override;
    void onClosed() override;

private:
    void showCurrentRow();

    AccountingLink &m_link;
    std::vector<Explanation> m_rows;
    ui::RowsModel *m_model = nullptr;
    ui::Grid *m_grid = nullptr;    // DBGrid1
    QLabel *m_code = nullptr;      // STKOD
    QLabel *m_name = nullptr;      // STACIK
    QTextEdit *m_text = nullptr;   // DBRichEdit1
    QPushButton *m_exit = nullptr; // BitBtn1
};

} // namespace budget
