#pragma once

#include "report/report.h"

#include <QDate>

#include <memory>

namespace report {

// "DOĞRUDAN TEMİN ONAY LİSTESİ": the procurement list as the list screen holds it, one line
// per file. The rows carry SAYI, TARIH, BIRIM, ISTAN, YAKMAL, ISSEK, ISTUR, DRM and TSNR
// (code letters or the screen's words; a letter without a word prints as itself).
// The page header (title, date of printing, column headings) repeats on every page; the
// summary carries the maker line.
Report QRONLIST(std::shared_ptr<RowSource> rows, const QDate &date = QDate::currentDate());

} // namespace report
