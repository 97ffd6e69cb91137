#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Transaction;
}

namespace shell {

// The database version this program works on (TANIM.VER "19.002").
inline constexpr int kAcceptedDatabaseVersion = 19002;

// The version number of a VER text: the text before the first dot followed directly by the
// text between the first and second dot, read as a whole number ("19.002" → 19002, "19.2" →
// 192). Empty when the two parts do not form a whole number of digits.
std::optional<int> databaseVersionNumber(const QString &ver);

enum class VersionAction {
    Accept,            // exactly the accepted version
    Upgrade11002,      // older than 11.002: run the 11.002 step, then end the program
    Upgrade14001,      // 11.002 up to 14.001: run the 14.001 step, then end the program
    RefuseOldDatabase, // 14.001 up to the accepted version, or no version number at all
    RefuseOldProgram,  // newer than the program: offer the updater, then end the program
};

// What the version check does with a VER text. A text that forms no number is refused like an
// old database: the program must not run on a database of unknown version.
VersionAction decideVersion(const QString &ver);

inline const QString kOldDatabaseMessage =
    QStringLiteral("DİKKAT! Veritabanı Versiyonu Eski Olduğundan Çalışamazsınız..");
inline const QString kOldProgramMessage =
    QStringLiteral("DİKKAT! Program Versiyonu Eski Olduğundan Çalışamazsınız..");
inline const QString kUpgradeFailedMessage =
    QStringLiteral("DİKKAT! Hata oluştuğundan Güncelleme işlemi Yapılamadı.");
inline const QString kUpgrade11002DoneMessage =
    QStringLiteral("11.002 Güncellemeleri Başarıyla Yapıldı.");
inline const QString kUpgrade14001DoneMessage =
    QStringLiteral("14.001 Güncellemeleri Başarıyla Yapıldı.");

// The statements of the two upgrade steps, in order.
QStringList upgrade11002Statements();
QStringList upgrade14001Statements();

// Runs an upgrade step in the main transaction: its statements, then a commit-retaining. On any
// failure everything since the start of the step is undone with a rollback-retaining and false
// is returned (with the database's message in `error`). The 14.001 step then drops the old
// tables YMFIR and YMFIRTEK, ignoring errors, without committing.
bool VER11002(db::Transaction &main, QString *error = nullptr);
bool VER14001(db::Transaction &main, QString *error = nullptr);

// Reads TANIM.VER ("SELECT VER FROM TANIM"); empty when there is no row.
QString readDatabaseVersion(db::Transaction &main);

} // namespace shell
