#pragma once

#include <exception>

namespace ui {

// The application error handler's report: an error box through ui::messages() with
// "BİR HATA OLUŞTU:" + the error's class name + a line break + its message
// (data::errorHandlerText). The program's error handler reports every error that escapes an
// event or a slot this way; a screen of any section that catches an error in order to go on
// in a controlled way reports it the same way.
void reportError(const std::exception &error);
// The same for something thrown that is not a std::exception.
void reportUnknownError();

} // namespace ui
