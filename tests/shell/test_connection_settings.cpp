/*
 * Drives the system definitions dialog opened from the main menu. It shows the stored server,
 * folder and year, and recomputes the file name and full path as each is edited. On kayit it
 * checks a local folder and file and offers to create what is missing; with a server named it
 * saves without checks. Tag reports the outcome to the menu, and a save closes the database so
 * that the menu reconnects to the chosen year.
 */
#include "shell_fixture.h"

#include "core/state.h"
#include "shell/frmmenu.h"
#include "shell/frmsystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

using shell::FrmSystem;

class ConnectionSettingsTest : public ShellTest
{
protected:
    // The dialog opened from the menu, on a workstation whose database is open.
    FrmSystem &openDialog()
    {
        m_menu = createMenu();
        FrmSystem &dialog = m_menu->frmSystem();
        // Tag 2 is what the menu sets on opening, as the last test checks; afterwards 1 means
        // saved and 0 means cancelled.
        dialog.Tag = 2;
        dialog.show();
        return dialog;
    }
    std::unique_ptr<shell::FrmMenu> m_menu;
};

TEST_F(ConnectionSettingsTest, ShowsTheStoredSettingsAndComputesFileAndPath)
{
    FrmSystem &dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), u"SİSTEM TANIMLARI");
    EXPECT_EQ(dialog.Edit1->text(), u"");
    EXPECT_EQ(dialog.Edit2->text(), folder());
    EXPECT_EQ(dialog.MaskEdit1->text(), u"2025");
    EXPECT_EQ(dialog.STDOSYA->text(), u"TSNR2025.GDB");
    EXPECT_EQ(dialog.STFULL->text(), databasePath());

    // Without a server the folder and file are joined with a backslash, giving
    // C:\DATA\TSNR2024.GDB; a server is put in front with a colon.
    dialog.Edit2->setText(QStringLiteral("C:\\DATA"));
    dialog.MaskEdit1->setText(QStringLiteral("2024"));
    EXPECT_EQ(dialog.STDOSYA->text(), u"TSNR2024.GDB");
    EXPECT_EQ(dialog.STFULL->text(), u"C:\\DATA\\TSNR2024.GDB");
    dialog.Edit1->setText(QStringLiteral("host"));
    EXPECT_EQ(dialog.STFULL->text(), u"host:C:\\DATA\\TSNR2024.GDB");
}

TEST_F(ConnectionSettingsTest, MissingLocalFolderIsRefusedUnlessItIsToBeMade)
{
    FrmSystem &dialog = openDialog();
    dialog.Edit2->setText(QStringLiteral("C:\\DATA"));
    dialog.MaskEdit1->setText(QStringLiteral("2024"));
    // Answering no to the create question leaves nothing made, the dialog open, the database open
    // and the stored folder unchanged.
    m_messages->answer(false);
    dialog.kayit();
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kFolderMissingMessage + u'\n' +
                                               shell::kCreateFolderAndDatabaseQuestion});
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("C:\\DATA")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(m_dm.isOpen());
    EXPECT_EQ(setting(QStringLiteral("YOL")), folder());
}

TEST_F(ConnectionSettingsTest, MissingLocalFileIsOfferedToBeMade)
{
    FrmSystem &dialog = openDialog();
    dialog.MaskEdit1->setText(QStringLiteral("2026"));
    const QString newFile = QDir(folder()).filePath(QStringLiteral("TSNR2026.GDB"));

    // The first kayit is refused; the second, answered yes, creates TSNR2026.GDB in the existing
    // folder and stores the year everywhere.
    m_messages->answer(false);
    dialog.kayit();
    EXPECT_EQ(m_messages->texts(),
              QStringList{shell::kFileMissingMessage + u'\n' + shell::kCreateDatabaseQuestion});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(newFile));

    m_messages->clear();
    m_messages->answer(true);
    dialog.kayit();
    EXPECT_TRUE(QFile::exists(newFile));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_EQ(setting(QStringLiteral("YIL")), u"2026");
    EXPECT_EQ(core::ayar().YIL, u"2026");
    EXPECT_EQ(m_menu->LBLYIL->text(), u"2026");
    EXPECT_FALSE(m_dm.isOpen()); // the caller opens it again
}

TEST_F(ConnectionSettingsTest, ServerSettingsAreSavedWithoutChecks)
{
    FrmSystem &dialog = openDialog();
    dialog.Edit1->setText(QStringLiteral("host"));
    dialog.Edit2->setText(QStringLiteral("C:\\DATA"));
    dialog.MaskEdit1->setText(QStringLiteral("2024"));
    dialog.kayit();
    // A server was given, so the missing C:\DATA raises no message and all three settings are
    // stored.
    EXPECT_TRUE(m_messages->texts().isEmpty());
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(setting(QStringLiteral("SRV")), u"host");
    EXPECT_EQ(setting(QStringLiteral("YOL")), u"C:\\DATA");
    EXPECT_EQ(setting(QStringLiteral("YIL")), u"2024");
    EXPECT_EQ(core::ayar().SRV, u"host");
}

TEST_F(ConnectionSettingsTest, IncompleteYearIsRefused)
{
    FrmSystem &dialog = openDialog();
    // A two-digit year is refused with kYearMessage and the dialog stays open.
    dialog.MaskEdit1->setText(QStringLiteral("20"));
    dialog.kayit();
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kYearMessage});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ConnectionSettingsTest, ChosenFileGivesFolderAndYear)
{
    FrmSystem &dialog = openDialog();
    QString startedIn;
    // chooseFile stands in for the file dialog; browse hands it the current folder and splits the
    // returned path into folder and year, for either slash or backslash, with the dot in v1.5 not
    // moving the year.
    dialog.chooseFile = [&](const QString &start) {
        startedIn = start;
        return QStringLiteral("/home/ali/v1.5/TSNR2023.GDB");
    };
    dialog.browse();
    EXPECT_EQ(startedIn, folder());
    EXPECT_EQ(dialog.Edit2->text(), u"/home/ali/v1.5");
    EXPECT_EQ(dialog.MaskEdit1->text(), u"2023");
    EXPECT_EQ(dialog.STFULL->text(), u"/home/ali/v1.5/TSNR2023.GDB");

    dialog.chooseFile = [](const QString &) { return QStringLiteral("C:\\DATA\\TSNR2022.GDB"); };
    dialog.browse();
    EXPECT_EQ(dialog.Edit2->text(), u"C:\\DATA");
    EXPECT_EQ(dialog.MaskEdit1->text(), u"2022");
}

TEST_F(ConnectionSettingsTest, CancelAndTheRefusedCloseBox)
{
    FrmSystem &dialog = openDialog();
    // Both close and reject are refused while the dialog is open; only vazgec hides it, leaving
    // Tag 0, the server setting empty and the database open.
    dialog.close();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.Edit1->setText(QStringLiteral("host"));
    dialog.vazgec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, 0);
    EXPECT_EQ(setting(QStringLiteral("SRV")), u"");
    EXPECT_TRUE(m_dm.isOpen());
}

TEST_F(ConnectionSettingsTest, SavedFromTheMenuReconnectsToTheChosenYear)
{
    // Last year's database, with its own institution name.
    execSql(QStringLiteral("UPDATE TANIM SET KURUM='ESKİ KURUM'"));
    // The copy keeps the old institution name before the current file gets a new one, so the name
    // shown after saving tells which file the menu reconnected to.
    ASSERT_TRUE(
        QFile::copy(databasePath(), QDir(folder()).filePath(QStringLiteral("TSNR2024.GDB"))));
    execSql(QStringLiteral("UPDATE TANIM SET KURUM='ÖRNEK KURUM'"));
    m_menu = createMenu();
    m_menu->activateMenu();
    EXPECT_EQ(m_menu->KURUM->text(), u"ÖRNEK KURUM");

    m_modal->expect(QStringLiteral("FRMSYSTEM"), [](QDialog &child) {
        auto &dialog = static_cast<FrmSystem &>(child);
        EXPECT_EQ(dialog.Tag, 2);
        dialog.activate();
        dialog.MaskEdit1->setText(QStringLiteral("2024"));
        dialog.kayit();
        return dialog.result();
    });
    m_menu->runMenuItem(QStringLiteral("FRMSYSTEM"));
    EXPECT_TRUE(m_dm.isOpen());
    EXPECT_FALSE(m_menu->connectionFailed());
    EXPECT_EQ(m_menu->LBLYIL->text(), u"2024");
    EXPECT_EQ(m_menu->KURUM->text(), u"ESKİ KURUM");
    EXPECT_TRUE(m_menu->versionAccepted());
}

} // namespace
