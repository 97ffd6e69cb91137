#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace core {

// Letter <-> word tables of the one-character columns. A column is named "TABLE.COLUMN"
// ("ONAY.ISTUR"). Where a list or a printed heading shows other words than the record card,
// the list's words are under "TABLE.COLUMN/LISTE" ("ONAY.DRM/LISTE": "Devam E.", "Son.") and
// the slip heading's under "TISLEM.TUR/BASLIK".
//
// Columns: TANIM.RNK, TANIM.ONIZ, TANIM.MTUR, TANIM.UYEDUR, TANIM.YMAKT, RIGHTS.G, RIGHTS.K,
// RIGHTS.D, RIGHTS.S, IZLEM.TUR, STOK.TUR, STOK.TUR/LISTE, FIRMA.TUR, FIRMA.TUR/LISTE,
// ONAY.ISTUR, ONAY.ISSEK, ONAY.ISSEK/LISTE, ONAY.DRM, ONAY.DRM/LISTE, ONAY.SART, ONAY.SOZ,
// ONAY.YMTUR, TISLEM.TUR, TISLEM.TUR/BASLIK.

// The word shown for a stored letter; "" for an unknown letter or column.
QString codeWord(const QString &column, const QString &letter);

// The letter stored for a chosen word (exact match); "" for an unknown word or column.
QString codeLetter(const QString &column, const QString &word);

// The words in the order a combo box offers them.
QStringList codeWords(const QString &column);

// (letter, word) pairs in combo order; empty for an unknown column.
QList<std::pair<QString, QString>> codeTable(const QString &column);

// Name of a program section (RIGHTS.KOD) as the user screen shows it ("Bölümler");
// "" for a code outside the table.
QString sectionName(int kod);

} // namespace core
