#pragma once

#include "data/dm.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace shell {
class FrmMenu;
}

// A workstation for one test: its own copy of the yearly database TSNR2025.GDB (made once per
// test run from the program's schema and reference rows) in a folder of its own, the
// workstation settings pointing at it, a data module of its own, scripted messages and modal
// screens, and fresh program state. Nothing is shared with other tests or the real user.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder with TSNR2025.GDB and its path.
    QString folder() const { return m_folder->path(); }
    QString databasePath() const;
    // The lock folder of this test's single-instance lock.
    QString lockFolder() const { return m_lockFolder->path(); }

    // Runs SQL on the test's database in a connection of its own, committed.
    void execSql(const QString &sql, const QVariantMap &params = {});
    QVariant scalarSql(const QString &sql, const QVariantMap &params = {});
    // Sets a workstation setting.
    void setSetting(const QString &key, const QString &value);
    QString setting(const QString &key) const;

    // A main window created and connected (IBASEAC) as at start, today being `today`.
    std::unique_ptr<shell::FrmMenu> createMenu(const QStringList &arguments = {},
                                               QDate today = QDate(2025, 1, 1));

    data::DM m_dm;
    std::unique_ptr<data::ScopedDm> m_scopedDm;
    ui::ScriptedMessages *m_messages = nullptr;
    ui::ScriptedModal *m_modal = nullptr;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_lockFolder;
};

// The per-run folder for test files ($KORVELIKA_TEST_TMP, else the temporary folder).
QString testTempFolder();
