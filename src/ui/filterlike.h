#pragma once

#include <QString>

namespace ui {

// Search text typed by the clerk, bound as a LIKE parameter. This is the one way every search
// of the program builds a LIKE from typed text:
//
//   sql += " AND " + ui::likeCondition("F.FIRMA", "ARA");
//   query.bind("ARA", ui::likePattern(text, ui::LikeMatch::Contains));
//
// '%' and '_' typed by the clerk are searched for as themselves (escaped with '\', which is
// escaped too), so "A_B" does not find "AXB". The comparison stays as the column's collation
// makes it: case-sensitive, as the lists have always searched. The parameter is wider than any
// column, so a long text finds nothing instead of failing with a truncation error.
enum class LikeMatch { Contains, StartsWith, EndsWith, Exact };

QString likePattern(const QString &text, LikeMatch match = LikeMatch::Contains);
// "<field> LIKE CAST(:<parameter> AS VARCHAR(1000)) ESCAPE '\'": the condition that goes with
// likePattern().
QString likeCondition(const QString &field, const QString &parameter);

} // namespace ui
