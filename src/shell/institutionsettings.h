#pragma once

namespace core {
struct Ayar;
}
namespace db {
class Transaction;
}

namespace shell {

// TANIMOKU: reads the institution's settings row TANIM into `ayar` (KURUM, LOGO, ILKOD, ILCEKD,
// ONIZ, FTIP, UDUR, KKOD, EKKOD, AKAKOD, AKBKOD, AMKOD cut to their widths; IHLIDR, MAKAM, SAYI
// whole) and looks up the province and district names. With no TANIM row every value becomes
// empty. A logo that is not a readable picture is taken as no logo. Database errors are thrown.
void TANIMOKU(db::Transaction &main, core::Ayar &ayar);

// The same reads without looking into the logo: no picture is decoded, so that it may run on a
// thread of its own while the program starts (pictures need the application object's
// plugins). takeInstitutionSettings() drops a logo that is no picture afterwards.
void readInstitutionSettings(db::Transaction &main, core::Ayar &ayar);

// The values TANIMOKU sets, taken from `from` (read elsewhere, e.g. while the program started)
// into `to`; a logo that is not a readable picture is taken as no logo.
void takeInstitutionSettings(const core::Ayar &from, core::Ayar &to);

} // namespace shell
