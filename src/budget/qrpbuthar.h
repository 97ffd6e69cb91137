#pragma once

#include "budget/budgetline.h"
#include "report/report.h"

#include <memory>
#include <vector>

namespace budget {

// "BÜTÇE HAREKETLERİ LİSTESİ": the budget list as the screen holds it, A4 landscape. The title
// band (title and column headings) prints once, on the first page; one detail line per budget
// line with the levels of its codes, the economic code's name, the allowance, the spent and
// the remaining amount, on alternating white and light-grey rows (the first white); the
// summary totals the three amounts ("TOPLAM") and carries the maker line. Amounts that were
// not worked out print blank and count 0 in the totals. An empty list prints the title and the
// summary.
report::Report QRPBUTHAR(std::shared_ptr<report::RowSource> rows);

// The rows of the report from the list's lines.
std::shared_ptr<report::RowSource> budgetReportRows(const std::vector<BudgetLine> &lines);

} // namespace budget
