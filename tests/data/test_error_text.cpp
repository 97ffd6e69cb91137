/*
 * Checks errorHandlerText: a fixed Turkish heading, then the exception's qualified class name, a
 * newline and the message. The same layout holds for DbError and for a plain standard exception.
 */
#include "data/errortext.h"

#include "db/dberror.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(ErrorText, ClassNameLineBreakAndMessage)
{
    const db::DbError dbError(QStringLiteral("table unknown"), 335544569, -204);
    EXPECT_EQ(data::errorHandlerText(dbError),
              QStringLiteral("BİR HATA OLUŞTU:db::DbError\ntable unknown"));

    const std::invalid_argument plain("bad value");
    EXPECT_EQ(data::errorHandlerText(plain),
              QStringLiteral("BİR HATA OLUŞTU:std::invalid_argument\nbad value"));
}

} // namespace
