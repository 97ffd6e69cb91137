/*
 * Turns any std::exception into the error handler's text: a demangled class name plus either the
 * database message or what().
 */
#include "data/errortext.h"

#include "db/dberror.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace data {

QString errorClassName(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // When demangling fails, the mangled name is shown as is. The unique_ptr frees the buffer
    // __cxa_demangle allocates.
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

QString errorMessage(const std::exception &error)
{
    // The dynamic_cast matches DbError and any type derived from it.
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

QString errorHandlerText(const QString &className, const QString &message)
{
    return QStringLiteral("BİR HATA OLUŞTU:") + className + u'\n' + message;
}

QString errorHandlerText(const std::exception &error)
{
    return errorHandlerText(errorClassName(error), errorMessage(error));
}

} // namespace data
