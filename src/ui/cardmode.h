#pragma once

namespace ui {

// Record cards: add a new row or change an existing one.
enum class CardMode { Add, Change };

} // namespace ui
