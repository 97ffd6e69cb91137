#pragma once

#include "definitions/generaldefinitions.h"

#include "ui/formbuilder.h"
#include "ui/screen.h"

#include <memory>

class QLineEdit;
class QTabWidget;

namespace db {
class Transaction;
}
namespace ui {
class Grid;
class GridRowSource;
class PictureBox;
} // namespace ui

namespace definitions {

// FRMGENTAN "GENEL TANIMLAR": the institution's settings, procurement-method articles,
// offer-letter notes and approval-text templates, opened from the main menu ("Genel
// Tanımlar"). Everything is changed in the main transaction and committed together by
// "F5-Kayıt" or undone together by "F6-İptal"; the screen closes only through these two.
//
// The working year (MaskEdit1) takes four digits only. It shows the year chosen for the next
// start when there is one (the main window hands it in as nextYear), else the open database's
// year. After the screen has closed, the main window reads workingYear() for its working-year
// check.
class FrmGenTan final : public ui::Screen
{
    Q_OBJECT

public:
    // Input: the working year chosen earlier for the next start; empty when none is pending.
    QString nextYear;

    explicit FrmGenTan(db::Transaction &transaction, QWidget *parent = nullptr);
    ~FrmGenTan() override;

    // The text of "Çalışma Yılı" (four digits once the screen has closed).
    QString workingYear() const;

    general::Data &data() const { return *m_data; }
    QWidget *editor(const QString &field) const;
    QTabWidget *pages() const { return m_pages; }
    ui::Grid *articles() const { return m_articles; }
    ui::Grid *templates() const { return m_templates; }
    ui::PictureBox *logo() const { return m_logo; }

    void save();   // "F5-Kayıt"
    void cancel(); // "F6-İptal"
    // "Ekle" of the logo, once the file is chosen: the picture is stored and the row posted.
    void loadLogo(const QString &path);
    void clearLogo(); // "Sil"

protected:
    void onActivate() override;

private:
    bool checkYear();

    db::Transaction &m_transaction;
    std::unique_ptr<general::Data> m_data;
    ui::FormBuilder m_settings;
    ui::FormBuilder m_notes;
    std::unique_ptr<ui::GridRowSource> m_template;
    ui::FormBuilder m_templateText;
    QTabWidget *m_pages;
    QLineEdit *m_year;
    ui::Grid *m_articles;
    ui::Grid *m_templates;
    ui::PictureBox *m_logo = nullptr;
};

} // namespace definitions
