#pragma once

#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/listquery.h"

#include <QString>
#include <QStringList>

namespace db {
class Transaction;
}
namespace ui {
class TableRecord;
}

// The movable-property account plan (HPLAN). Codes are a three-character main account followed
// by up to five two-character levels, each after a dot: "150", "150.01", ... 18 characters at
// the fifth level. Goods go to detail codes only.
namespace definitions::accounts {

constexpr int kFullLength = 18;      // a fifth-level code: never has codes below it
constexpr int kChoosableLength = 14; // from level 4 on, a code may be chosen whatever is below

// The main account: the first three characters ("H.Kodu").
QString mainAccount(const QString &code);
// The levels after the main account, K1..K5 ("253.02.05" → "02", "05", "", "", "").
QStringList levels(const QString &code);

// Whether the plan has codes below `code`: "SELECT COUNT(*) SAY FROM HPLAN" "WHERE HKOD LIKE
// :HP" with the code + ".%".
bool hasCodesBelow(db::Transaction &transaction, const QString &code);
// Whether the plan has exactly this code.
bool exists(db::Transaction &transaction, const QString &code);

// A code that goods may be entered under (material card, "Taşınır Kontrol"): a code shorter
// than 18 characters must have no codes below it (" Taşınır kodu için Detay kod
// girmelisiniz."), and the code must be in the plan (" Bilinmeyen Taşınır Kodu").
std::optional<QString> checkDetailCode(db::Transaction &transaction, const QString &code);

// A code chosen in the picker or the material card's suggestions: one shorter than 14
// characters with codes below it is refused ("DİKKAT! Detay Hesap için İşlem Yapmalısınız..").
std::optional<QString> checkChoice(db::Transaction &transaction, const QString &code);

// --- The account-code screen (FRMHESKOD) and the picker (FRMHESBUL) -------------------------

enum class SearchBy { Code, Name };

// FRMHESKOD: "SELECT HKOD,ACIK,KDV FROM HPLAN", with the trimmed text of the active box as
// "WHERE HKOD LIKE :HK" (text + "%") or "WHERE ACIK LIKE :AC" ("%" + text + "%"), "ORDER BY
// HKOD".
ui::ListQuery codeListQuery(SearchBy by, const QString &text);

// The picker's left list: codes of at least three characters, narrowed the same way.
ui::ListQuery pickerQuery(SearchBy by, const QString &text);

// The picker's right list: the codes of a main account ("150", "253", "254", "255") at a level
// (0 = "Tümü", 1..4).
ui::ListQuery levelQuery(const QString &mainAccount, int level);
// Main accounts of the picker's "Grubu" choice, in its order.
QStringList pickerMainAccounts();

// Rows of lines and materials that use the code: TASHAR.HESKOD, ISHAR.HESKOD and STOK.HKOD
// LIKE the code itself when it is longer than 17 characters, else LIKE the code + "%" (the code
// and everything that starts with it).
int usageCount(db::Transaction &transaction, const QString &code);

// "Kayıt Sil": refused when in use ("Dikkat! Bu Kayıt Kullanılmıştır Silemezsiniz.."); deletes
// only this code (codes below it stay) and commits.
ui::Outcome remove(db::Transaction &transaction, const QString &code);

// The account card (FRMHESBIL): code and name required; a code the plan already has is refused
// when adding and when the code was changed; a code in use cannot be changed. Writes the
// card's row and commits.
ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode);

// --- The add dialog (FRMKODEKLE) ------------------------------------------------------------

// Codes that start with the typed code: "SELECT HKOD,ACIK FROM HPLAN" "WHERE HKOD LIKE :HK"
// "ORDER BY  HKOD DESC".
ui::ListQuery startingWithQuery(const QString &code);
// The dialog's new row: the parent code to go on from, and the tax rate 18.
QVariantMap newDetailDefaults(const QString &parent);

// Checks and writes the dialog's new detail code under `parent`, and commits when asked.
ui::Outcome addDetailCode(db::Transaction &transaction, ui::TableRecord &dialog,
                          const QString &parent, ui::Commit commit);

} // namespace definitions::accounts
