#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The release notes of the maker's version service, read over TCP with a line protocol: the
// program sends the lines "VER", "", the product code and its own version; the service answers
// with lines of text and ends by closing the connection or with a line holding "@" alone.
// Lines travel as UTF-8 ending in CR LF (a lone LF is accepted too).
struct ReleaseNotes
{
    bool ok = false;   // false: not reachable, no answer in time, or broken off
    QStringList lines; // the lines before the end, in order
};

// Reads the notes synchronously. `timeoutMs` bounds the connection and every wait for more of
// the answer, so a service that never answers cannot hold the window.
ReleaseNotes fetchReleaseNotes(const QString &host, quint16 port, const QString &productCode,
                               const QString &programVersion, int timeoutMs = 1000);

inline const QString kReleaseNotesFailedMessage =
    QStringLiteral("Sunucudan Versiyon Bilgisi Alınamadı...");

} // namespace shell
