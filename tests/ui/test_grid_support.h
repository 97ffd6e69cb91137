#pragma once

#include "test_form_scratch.h"

#include <QString>

// Shared by the grid tests and demonstrations: a scratch database with a table of items.
namespace grid_test {

// ITEMS (ID primary key, NAME, DRM letter, AMOUNT, TARIH, GRP) with `rows` rows:
// ID 1..rows, NAME "Malzeme <id>", DRM 'D'/'S' alternating (every 7th row 'X', unknown),
// AMOUNT id * 1250.5, TARIH 2024-01-01 + id days, GRP id % 3. Committed.
void createItems(screens_test::ScratchDb &db, int rows);

} // namespace grid_test
