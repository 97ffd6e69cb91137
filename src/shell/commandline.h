#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace shell {

// The program's command line:
//
//   korvelika [user [password]] [--pdf-folder DIR]     the program; Qt's own options
//                                                      (-platform, -style ...) may stand
//                                                      anywhere and are Qt's
//   korvelika --create-database [--year YYYY] [--folder DIR]
//   korvelika --help | --version
//
// The user name and the password are the first two arguments left once Qt has taken its own
// options (read them from QCoreApplication::arguments() after the application object exists).
struct CommandLine
{
    QStringList login; // user name, password (both optional)
    QString pdfFolder; // "--pdf-folder DIR": direct prints go to PDF files there
};

// Reads the program's arguments (without the program name, Qt's options already removed).
CommandLine readCommandLine(QStringList arguments);

// "--help" or "--version" anywhere on the command line: prints the usage or the version on
// `out` and returns true (the process ends with 0, before any window or database).
bool printInformation(const QStringList &arguments, QTextStream &out);

QString usageText();
QString versionText();

} // namespace shell
