#pragma once

#include <chrono>

namespace db {

// A Firebird server that stops answering (its process stopped or hung, its machine frozen)
// leaves the client waiting for a reply forever: the lock time-out is the server's own and the
// connection stays open, so TCP notices nothing. Every call that goes to a server is therefore
// watched: one that has had no answer for this long is cut off (the connection to that server is
// closed), and the call fails with a connection error, which the program shows as its
// connection message. Local database files are not watched.
//
// The limit stays well above the lock time-out, so that waiting for a row another workstation
// holds ends in the lock message, not in a cut connection.
constexpr std::chrono::seconds kDefaultServerAnswerLimit{60};

void setServerAnswerLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds serverAnswerLimit();

// The TCP port a database name reaches a server on ("host:path" → 3050, "host/3051:path" →
// 3051, "inet://host:3051/path" → 3051); 0 for a local file.
int serverPort(const char *database);

} // namespace db
