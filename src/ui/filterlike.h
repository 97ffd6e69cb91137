#pragma once

#include <QString>

namespace ui {

// Search text typed by the clerk, bound as a LIKE parameter. '%' and '_' typed by the clerk are
// searched for as themselves (escaped with '\', which is escaped too). The comparison stays
// case-sensitive, as the lists have always searched.
//
//   sql += " AND " + ui::likeCondition("F.FIRMA", "ARA");   // F.FIRMA LIKE :ARA ESCAPE '\'
//   query.bind("ARA", ui::likePattern(text, ui::LikeMatch::Contains));
enum class LikeMatch { Contains, StartsWith, EndsWith, Exact };

QString likePattern(const QString &text, LikeMatch match = LikeMatch::Contains);
// "<field> LIKE :<parameter> ESCAPE '\'" — the condition that goes with likePattern().
QString likeCondition(const QString &field, const QString &parameter);
// The same for a text of up to `textLength` characters, which may be as long as the column or
// longer: the parameter is declared wide enough for the text's pattern ('%' and escapes
// included), so the database never refuses it as too long for the column.
QString likeCondition(const QString &field, const QString &parameter, int textLength);

} // namespace ui
