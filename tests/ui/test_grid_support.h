#pragma once

#include "test_form_scratch.h"

#include "ui/gridcolumn.h"

#include <QList>
#include <QString>

// Shared by the grid tests and demonstrations: a scratch database with a table of items.
namespace grid_test {

// ITEMS (ID primary key, NAME, DRM letter, AMOUNT, TARIH, GRP) with `rows` rows:
// ID 1..rows, NAME "Malzeme <id>", DRM 'D'/'S' alternating (every 7th row 'X', unknown),
// AMOUNT id * 1250.5, TARIH 2024-01-01 + id days, GRP id % 3. Committed.
void createItems(screens_test::ScratchDb &db, int rows);
// The columns a list of ITEMS shows: No, Adı, Durum (ONAY.DRM/LISTE words), Tutar ('#,0.00'),
// Tarih, and GRP hidden.
QList<ui::GridColumn> itemColumns();

// The small world of the demonstration screens, committed:
// GRUP (GKOD, GRUP): 1 Kırtasiye, 2 Temizlik;
// STOK (SKOD, STOKADI, GKOD, TUR): 150.01 Kağıt (1, S), 150.02 Kalem (1, S),
//   150.03 Deterjan (2, D), 253.01 Masa (2, D);
// HPLAN (HKOD, ACIK, KDV): 150 (group, KDV 8), 150.01, 150.02, 253 (group), 253.02 (KDV 18);
// OLCU (OLCU, OLCADI): AD Adet, KG Kilogram;
// TASHAR (KAYNO, HARNO, HESKOD, OLCU, MIKTAR, BFIYAT, KDVOR, KDV), empty; GEN_THARNO.
void createDemoTables(screens_test::ScratchDb &db);

} // namespace grid_test
