#pragma once

#include "definitions/singlerowrecord.h"
#include "ui/commandoutcome.h"

#include "ui/linemodel.h"

#include <QString>

#include <memory>

namespace db {
class Transaction;
}

// The institution's settings (TANIM), procurement-method articles (USUL), offer-letter notes
// (TEKNOT) and approval-text templates (ACKSAB), edited together in the main transaction.
namespace definitions::general {

// The working year: exactly four digits.
bool isWorkingYear(const QString &text);
// "DİKKAT! Çalışma Yılı 4 rakamdan oluşmalıdır.."
QString workingYearMessage();

// The province list ("SELECT * FROM IL") and the districts of a province ("SELECT
// ILCEKOD,ILCE FROM ILCE" "WHERE ILKOD=:IK" "ORDER BY ILCE "), read again when the province
// changes.
QString provincesSql();
QString districtsSql();

// The column that names a line of USUL ("Madde") or ACKSAB ("No") must be filled and must not
// repeat another line's: a line is refused at post with one of these messages.
struct LineNameMessages
{
    QString empty;
    QString taken;
};
LineNameMessages articleNameMessages();    // USUL.MADDE
LineNameMessages templateNumberMessages(); // ACKSAB.SABNO

// "F5-Kayıt" on a database without its TANIM row (the program never inserts or deletes it).
QString noSettingsRowMessage();

// The logo dialog's filter: bitmaps and icons (the picture box stores either as a bitmap).
QString logoFileFilter();

// The data the general-definitions screen edits. All of it lives in the main transaction:
// save() makes it durable together, cancel() undoes it together (a loaded logo and template
// rows already posted included).
class Data
{
public:
    explicit Data(db::Transaction &transaction);
    ~Data();

    // Reads every part afresh (each activation). Throws db::DbError.
    void open();

    SingleRowRecord &settings() { return *m_settings; } // TANIM
    SingleRowRecord &notes() { return *m_notes; }       // TEKNOT
    ui::LineModel &articles() { return *m_articles; }   // USUL, cached until save
    ui::LineModel &templates() { return *m_templates; } // ACKSAB, posted at once

    // "F5-Kayıt": posts what is being edited, applies the articles, commits. A refusal (no TANIM
    // row, a rule of a grid line, or the database) leaves everything as typed and nothing
    // committed.
    ui::Outcome save();
    // "F6-İptal": drops every edit and rolls the transaction back.
    void cancel();

private:
    db::Transaction &m_transaction;
    std::unique_ptr<SingleRowRecord> m_settings;
    std::unique_ptr<SingleRowRecord> m_notes;
    std::unique_ptr<ui::LineModel> m_articles;
    std::unique_ptr<ui::LineModel> m_templates;
};

} // namespace definitions::general
