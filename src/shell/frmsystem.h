#pragma once

#include "ui/screen.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// The connection-settings dialog "SİSTEM TANIMLARI": database server, database folder and
// working year, with the file name and the full path computed as they are typed. Tag on entry:
// 1 opened at start after a failed connection, 2 from the menu; on return 1 saved, 0 cancelled.
class FrmSystem final : public ui::Screen
{
    Q_OBJECT

public:
    explicit FrmSystem(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;     // server host; empty for a local database
    QLineEdit *Edit2 = nullptr;     // database folder
    QLineEdit *MaskEdit1 = nullptr; // working year, four digits
    QLabel *STDOSYA = nullptr;      // "TSNR" + year + ".GDB"
    QLabel *STFULL = nullptr;       // full path of the database file

    void kayit();  // "F5-Kayıt"
    void vazgec(); // "F6-Vazgeç"
    void browse(); // the folder button: choose a database file

    // Opens the file dialog and returns the chosen file ("" when none); tests replace it.
    std::function<QString(const QString &startFolder)> chooseFile;

Q_SIGNALS:
    // The working year was saved; the main window shows it in LBLYIL.
    void yearSaved(const QString &year);

protected:
    void onActivate() override;

private:
    void recompute();
    bool checkLocalDatabase();
    bool createDatabase();

    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_browse = nullptr;
};

inline const QString kFolderMissingMessage =
    QStringLiteral("DİKKAT! Veritabanı Yolu Bulunamadı..!");
inline const QString kFileMissingMessage =
    QStringLiteral("DİKKAT! Veritabanı Dosyası Bulunamadı..!");
inline const QString kCreateDatabaseQuestion =
    QStringLiteral("Bu çalışma yılı için yeni veritabanı oluşturulsun mu?");
inline const QString kCreateFolderAndDatabaseQuestion =
    QStringLiteral("Klasör ve bu çalışma yılı için yeni veritabanı oluşturulsun mu?");
inline const QString kCreateFolderFailedMessage = QStringLiteral("DİKKAT! Klasör oluşturulamadı.");
inline const QString kCreateDatabaseFailedMessage =
    QStringLiteral("DİKKAT! Veritabanı oluşturulamadı.");
inline const QString kDatabaseCreatedMessage = QStringLiteral("Yeni veritabanı oluşturuldu.");
inline const QString kYearMessage =
    QStringLiteral("DİKKAT! Çalışma Yılını dört rakam olarak giriniz.");

} // namespace shell
