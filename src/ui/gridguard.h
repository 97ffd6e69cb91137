#pragma once

#include <functional>

namespace ui {

// Runs a grid operation started by the clerk (a key, a click, a typed cell) and shows what went
// wrong: a rule's ui::RecordError as a warning, a db::DbError as an error. Returns the
// operation's result, false after an error.
bool guarded(const std::function<bool()> &operation);

} // namespace ui
