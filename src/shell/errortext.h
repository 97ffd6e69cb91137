#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace shell {

// The class name of an error as the program shows it ("db::DbError", "std::runtime_error").
QString errorClassName(const std::exception &error);

// The message of an error: a database error's own text, otherwise what().
QString errorMessage(const std::exception &error);

// What the application error handler shows: "BİR HATA OLUŞTU:" followed directly by the class
// name, a line break and the message.
QString errorHandlerText(const std::exception &error);
QString errorHandlerText(const QString &className, const QString &message);

// The error reported when a stored style name names no style.
class StyleNotFound : public std::runtime_error
{
public:
    explicit StyleNotFound(const QString &name);
};

} // namespace shell
