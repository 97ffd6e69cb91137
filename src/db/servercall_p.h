#pragma once

// Internal to src/db: marks a call that waits for a Firebird server's answer, so that the
// server watch can cut it off when the server stops answering (serverwatch.h).

namespace db {

class ServerCall
{
public:
    // `port`: the server's TCP port; 0 for a local file (nothing is watched). Calls nest: only
    // the outermost one of a thread counts.
    explicit ServerCall(int port);
    ~ServerCall();
    ServerCall(const ServerCall &) = delete;
    ServerCall &operator=(const ServerCall &) = delete;

private:
    bool m_outermost = false;
};

} // namespace db
