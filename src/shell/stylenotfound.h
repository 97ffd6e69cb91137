#pragma once

#include <QString>

#include <stdexcept>

namespace shell {

// The error reported when a stored style name names no style.
class StyleNotFound : public std::runtime_error
{
public:
    explicit StyleNotFound(const QString &name);
};

} // namespace shell
