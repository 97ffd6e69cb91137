#pragma once

#include <QString>

#include <array>

namespace db {
class Transaction;
}

namespace data {

// The four rights of a section: access (G), adding (K), changing (D), deleting (S), each "E" or
// "H"; empty texts when the section is not found.
struct SectionRights
{
    QString G;
    QString K;
    QString D;
    QString S;
};

// The current user's rights, 30 rows of section code and four letters, loaded at each login.
class UserRights
{
public:
    static constexpr int kRows = 30;

    // RIGHTSAKTAR: the rights rows of user `hno`, in the order the database returns them; only
    // the first 30 are kept. Every row is cleared first, so a user never inherits rows of the
    // one who logged in before him.
    void RIGHTSAKTAR(db::Transaction &main, int hno);

    // HAKBUL: the row whose section code equals `sectionCode` exactly.
    SectionRights HAKBUL(const QString &sectionCode) const;

    void clear();
    QString code(int row) const { return m_rows.at(std::size_t(row)).code; }

private:
    struct Row
    {
        QString code;
        SectionRights rights;
    };
    std::array<Row, kRows> m_rows;
};

// The program's one rights table (the main window's hidden GRDUSER). The main window loads it
// at each login; any screen of any section checks a right through it:
//
//   const data::SectionRights rights = data::userRights().HAKBUL(QStringLiteral("26"));
//   newButton->setEnabled(rights.K == u"E");
UserRights &userRights();

} // namespace data
