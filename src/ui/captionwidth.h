#pragma once

class QWidget;

namespace ui {

// The width a window needs to show its whole caption in the title bar: the text in the title
// bar's font, with room for the window icon, the title bar's buttons and the frame.
int captionWidth(const QWidget *window);

// Opens `window` at least captionWidth() wide, and widens it when its caption changes while it
// is shown, so that a small dialog never clips its own caption ("MALZEME …U EKLEME").
void keepCaptionVisible(QWidget *window);

} // namespace ui
