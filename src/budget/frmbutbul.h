#pragma once

#include "budget/budgetline.h"
#include "budget/budgetlist.h"
#include "ui/screen.h"

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class Grid;
class RowsModel;
} // namespace ui

namespace budget {

class AccountingLink;
class FrmEkAcik;
class SpendingSource;

// FRMBUTBUL "GİDER BÜTÇESİ LİSTESİ": the expense budget list read from the accounting
// database, with the names of the current line's code levels, its unit and, when "Harcama
// Durumu" is ticked, every line's spending status.
//
// Opened from the main menu with Tag 0 (nothing is read back), or by the procurement file
// with Tag 1 to pick a line: on return Tag 1 means a line was picked and KAYNO holds its
// number, Tag 0 that the list was left (or the accounting database could not be opened).
// Only "F6-Vazgeç" and a pick (double-click or Enter on a row) close it.
class FrmButBul final : public ui::Screen
{
    Q_OBJECT

public:
    FrmButBul(AccountingLink &link, QWidget *parent = nullptr);
    ~FrmButBul() override;

    int KAYNO = 0; // the picked budget line number (ONAY.BUTKAYNO1)

    // Commands.
    void pick(); // the current row: "09" warning, KAYNO, Tag 1, close
    void pick(const BudgetLine &line);
    void cancel();           // "F6-Vazgeç"
    void print();            // "F7-Fiş Yazdır": printer dialog, then the preview
    void showExplanations(); // "Kod Açıklamaları"
    void copyBudgetLines();  // "Gider Kodları Güncelle" (Ctrl+G)

    // Runs the list again for the filters as they stand (SORGULA).
    void SORGULA();
    // Fills the filter combos, each at "TÜMÜ" (COMBODOLDUR).
    void COMBODOLDUR();

    const std::vector<BudgetLine> &lines() const { return m_lines; }
    const BudgetLine *currentLine() const;
    ui::Grid *grid() const { return m_grid; }
    ui::RowsModel &model() const { return *m_model; }
    FrmEkAcik &explanationScreen() const { return *m_explanations; }

    // The grid's columns: field names in order.
    static QStringList columnFields();

protected:
    void onActivate() override;
    void onClosed() override;

private:
    void buildControls();
    void functionalChosen(int index);
    void economicChosen(int index);
    void showCurrentLine();

    AccountingLink &m_link;
    std::unique_ptr<BudgetList> m_list; // rebuilt on every activation
    std::unique_ptr<FrmEkAcik> m_explanations;
    // The spending of every line, read on the first tick after an activation and kept until
    // the next one, so that changing the filters does not read it again.
    std::unique_ptr<SpendingSource> m_spending;
    std::vector<BudgetLine> m_lines;
    QString m_functionalCode; // the functional filter code
    QString m_economicCode;   // the economic filter code
    bool m_filling = false;   // combos being filled: their changes run nothing

    QComboBox *m_institutional = nullptr; // ComboBox1
    QComboBox *m_functional = nullptr;    // ComboBox2
    QComboBox *m_economic = nullptr;      // ComboBox3
    QLineEdit *m_name = nullptr;          // Edit1
    ui::Grid *m_grid = nullptr;           // DBGrid1
    ui::RowsModel *m_model = nullptr;
    QLineEdit *m_unit = nullptr;        // DBEdit1
    QCheckBox *m_spendingBox = nullptr; // CheckBox1
    QLineEdit *m_cancelled = nullptr;   // DBEdit2
    QTabWidget *m_tabs = nullptr;
    QPlainTextEdit *m_functionalNames = nullptr; // FMEMO
    QPlainTextEdit *m_economicNames = nullptr;   // EMEMO
    QPushButton *m_cancelButton = nullptr;       // BitBtn1
    QPushButton *m_printButton = nullptr;        // BitBtn4
    QPushButton *m_explanationsButton = nullptr; // BitBtn6
    QMenu *m_popup = nullptr;
    QAction *m_copyAction = nullptr; // MuhasebeEitle1
};

} // namespace budget
