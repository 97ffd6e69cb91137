#pragma once

#include <QString>

#include <vector>

namespace db {
class Transaction;
}

namespace budget {

// The long explanation of an economic code, with the code's name.
struct Explanation
{
    QString EKOD;
    QString ACIK;  // the explanation: plain text, RTF or HTML
    QString ACIK1; // the code's name; empty when the code has none
};

// Every explanation of the accounting database, in the database's order.
std::vector<Explanation> readExplanations(db::Transaction &accounting);

} // namespace budget
