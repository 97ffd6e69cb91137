#pragma once

#include "budget/accountingsettings.h"

#include <QString>

namespace db {
class Query;
}

// The statements the budget screens run, per layout of the accounting database. In layout "2"
// the working year is the parameter :YL, bound like every other value (bindYear below).
namespace budget::sql {

// Filter combos: institutional codes, functional and economic codes with their names.
QString institutionalCodes(Layout layout);
QString functionalNames(Layout layout);
QString economicNames(Layout layout);

// A name chosen in a combo back to its code (:AC the name).
QString functionalCodeByName(Layout layout);
QString economicCodeByName(Layout layout);

// The list without its filter conditions and order: the line and its economic-code name.
QString listSelect();
// The list's starting condition: the economic codes the list shows, and the year in layout "2";
// empty for an unknown layout.
QString listCondition(Layout layout);
QString listOrder();

// Unit name of a line (:BK the fourth level of its institutional code).
QString unitName(Layout layout);

// Name of a functional or economic code prefix (:FK the prefix, in both).
QString functionalLevelName();
QString economicLevelName();

// The spending sums of one line: :AL and :VR its KAYNO, :KK, :FK, :EK its codes.
QString transfersIn(Layout layout);
QString transfersOut(Layout layout);
QString additions(Layout layout);
QString cancellations(Layout layout);
QString spent(Layout layout);

// The same sums for every line at once, each statement read once: K the line number, TUT the
// sum. Transfers in by receiving line; transfers out (TUR '1'), cancellations ('2') and
// additions ('3') by giving line; "830" debits by the line they are charged to. lineCodes()
// gives every line's codes (of the working year in layout "2"), to add up the debits of the
// lines that share their codes.
QString transfersInByLine(Layout layout);
QString movementsByGiver(Layout layout);
QString spentByLine(Layout layout);
QString lineCodes(Layout layout);

// "Gider Kodları Güncelle": the lines to copy, and the rewrite of the program's copy.
QString copySource(Layout layout);
QString copyDelete();
QString copyInsert();

// The long explanations of economic codes with the codes' names.
QString explanations();

// Binds the working year to :YL when the statement has that parameter.
void bindYear(db::Query &query, const QString &year);

} // namespace budget::sql
