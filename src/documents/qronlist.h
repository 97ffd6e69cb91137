#pragma once

#include "report/report.h"

#include <QDate>

#include <memory>

namespace documents {

// "DOĞRUDAN TEMİN ONAY LİSTESİ": the procurement list as the list screen holds it, one line
// per file. The rows carry SAYI, TARIH, BIRIM, ISTAN, YAKMAL, ISSEK, ISTUR, DRM and TSNR; code
// letters print as the list's words (core's code tables), a letter without a word and a word
// already shown print as they are. The page header (title, date of printing, column headings)
// repeats on every page; the summary carries the maker line.
report::Report QRONLIST(std::shared_ptr<report::RowSource> rows,
                        const QDate &date = QDate::currentDate());

} // namespace documents
