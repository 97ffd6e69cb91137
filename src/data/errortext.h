#pragma once

#include <QString>

#include <exception>

namespace data {

// The class name of an error as the program shows it ("db::DbError", "std::runtime_error").
QString errorClassName(const std::exception &error);

// The message of an error: a database error's own text, otherwise what().
QString errorMessage(const std::exception &error);

// What the application error handler shows: "BİR HATA OLUŞTU:" followed directly by the class
// name, a line break and the message. ui::reportError() shows it.
QString errorHandlerText(const std::exception &error);
QString errorHandlerText(const QString &className, const QString &message);

} // namespace data
