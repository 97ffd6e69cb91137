// Numbers worked out as the highest + 1, with the retry when another workstation took the same
// number meanwhile.

#include "support/test_database.h"

#include "data/numbering.h"
#include "db/query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Another workstation takes the number this one read as highest + 1: the row goes under the
// next free number instead of failing.
TEST(Numbering, NumberTakenMeanwhileByAnotherWorkstationIsTakenAgain)
{
    testsupport::TestDatabase t;
    for (int fkod = 1; fkod <= 4; ++fkod)
        db::exec(t.transaction(), u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Firma')"_s,
                 {{u"F"_s, fkod}});
    t.transaction().commitRetaining();
    bool first = true;
    const qint64 number = data::insertWithHighestNumber(
        t.transaction(), u"FIRMA"_s, u"FKOD"_s, [&](qint64 candidate) {
            if (first) {
                first = false;
                db::Database other = t.attachAgain();
                db::Transaction theirs(other);
                db::exec(theirs, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Onların')"_s,
                         {{u"F"_s, candidate}});
                theirs.commit();
            }
            db::exec(t.transaction(), u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Bizim')"_s,
                     {{u"F"_s, candidate}});
        });
    EXPECT_EQ(number, 6);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT FIRMA FROM FIRMA WHERE FKOD=5"_s).toString(),
              u"Onların"_s);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT FIRMA FROM FIRMA WHERE FKOD=6"_s).toString(),
              u"Bizim"_s);
}

} // namespace
