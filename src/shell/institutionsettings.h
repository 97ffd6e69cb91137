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

// The values TANIMOKU sets, taken from `from` (a TANIMOKU made elsewhere, e.g. while the
// program started) into `to`.
void takeInstitutionSettings(const core::Ayar &from, core::Ayar &to);

} // namespace shell
