#pragma once

#include <QString>

namespace db {
class Transaction;
}

namespace shell {

class Updater;

enum class UpdateOffer {
    Declined,       // the clerk answered No
    DownloadFailed, // "Güncelleme Dosyası indirilemedi" was shown
    Started,        // the updater runs: the program must end now
};

// PRGGUNCELLE: offers the external updater. Mode "0" asks first (No stops), mode "1" does not.
// The updater is always fetched fresh into the temporary folder, then started with its two
// arguments; errors while starting it are ignored.
UpdateOffer PRGGUNCELLE(const QString &mode, const Updater &updater);

// VERKONT: reads TANIM.VER and acts on it: runs an old upgrade step, refuses an old database
// (also one whose version is not a number), or refuses because the program is older than the
// database and offers the updater. True only when the version is the accepted one; false means
// the program must end.
bool VERKONT(db::Transaction &main, const Updater &updater);

} // namespace shell
