/*
 * Tests core::KODCOZ, which splits a dotted code into exactly five parts. Missing trailing parts
 * become empty strings, and empty segments stay empty in their places. Everything after the fifth
 * part is dropped, and Turkish letters pass through unchanged.
 */
#include "core/kodcoz.h"

#include <gtest/gtest.h>

namespace {

struct KodcozCase
{
    const char *text;
    // Always five entries, the count KODCOZ must return.
    std::array<const char *, 5> parts;
};

void PrintTo(const KodcozCase &c, std::ostream *os)
{
    *os << "\"" << c.text << "\"";
}

class Kodcoz : public ::testing::TestWithParam<KodcozCase>
{
};

TEST_P(Kodcoz, GivesExactlyFiveParts)
{
    const QStringList parts = core::KODCOZ(QString::fromUtf8(GetParam().text));
    // ASSERT stops the test before at() reads past a shorter list.
    ASSERT_EQ(parts.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parts.at(i), QString::fromUtf8(GetParam().parts[std::size_t(i)]))
            << "part " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, Kodcoz,
                         ::testing::Values(KodcozCase{"19.002", {"19", "002", "", "", ""}},
                                           KodcozCase{"03.2.1.01", {"03", "2", "1", "01", ""}},
                                           KodcozCase{"", {"", "", "", "", ""}},
                                           KodcozCase{"1234", {"1234", "", "", "", ""}},
                                           KodcozCase{"19.", {"19", "", "", "", ""}},
                                           KodcozCase{".002", {"", "002", "", "", ""}},
                                           KodcozCase{"a..c", {"a", "", "c", "", ""}},
                                           KodcozCase{"a.b.c.d.e", {"a", "b", "c", "d", "e"}},
                                           KodcozCase{"a.b.c.d.e.f.g", {"a", "b", "c", "d", "e"}},
                                           KodcozCase{"253.02.01", {"253", "02", "01", "", ""}},
                                           KodcozCase{"İŞ.ÇÖ", {"İŞ", "ÇÖ", "", "", ""}}));

} // namespace
