#pragma once

#include "report/document.h"
#include "report/rowsource.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace reporttest {

// A scratch folder under the test run's temporary folder, removed afterwards.
inline std::unique_ptr<QTemporaryDir> scratchDir()
{
    QString base = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    QDir().mkpath(base);
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/report-XXXXXX"));
    return dir;
}

// The text of a PDF file as pdftotext reads it (pages separated by form feeds).
inline QString pdfText(const QString &fileName, bool layout = false)
{
    QProcess process;
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << fileName
              << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString &fileName)
{
    return int(pdfText(fileName).count(QLatin1Char('\f')));
}

// The run of a page whose text is exactly `text`; nullptr when there is none.
inline const report::TextRun *findRun(const report::Document &document, int page,
                                      const QString &text)
{
    const report::Page &p = document.page(page);
    for (const report::TextRun &run : p.runs) {
        if (p.runText(run) == text)
            return &run;
    }
    return nullptr;
}

// Rows NO (1..n), AD ("Satır n") and TUTAR (n * 1,5).
inline std::shared_ptr<report::ListRowSource> numberedRows(int count)
{
    auto rows = std::make_shared<report::ListRowSource>(
        QStringList{QStringLiteral("NO"), QStringLiteral("AD"), QStringLiteral("TUTAR")});
    for (int i = 1; i <= count; ++i)
        rows->append({i, QStringLiteral("Satır %1").arg(i), i * 1.5});
    return rows;
}

} // namespace reporttest
