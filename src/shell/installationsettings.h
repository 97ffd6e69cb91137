#pragma once

#include <QString>

namespace shell {

// Settings that belong to the installation rather than to a workstation's user: the file
// "korvelika.ini" in the program's folder, read with QSettings' INI format.
//
//   [Database]     Password=     SYSDBA password of a database server (ISC_PASSWORD wins)
//   [Update]       Url=          download address of the updater
//                  FileName=     the updater's file name in the temporary folder
//                  ProductCode=  product code handed to the updater and the version service
//   [ReleaseNotes] Host=, Port=  the maker's version service
//   [About]        WebAddress=   the maker's web address on the about window
//   [Printing]     PdfFolder=    folder for documents printed straight to PDF files
class InstallationSettings
{
public:
    // The file of this installation: "korvelika.ini" beside the executable.
    static QString defaultFilePath();
    // Tests point the program at a file of their own; an empty path restores the default.
    static void setFilePath(const QString &path);
    static QString filePath();

    // The settings as they stand in the file now.
    static InstallationSettings load();

    QString databasePassword;
    QString updateUrl;
    QString updaterFileName;
    QString productCode;
    QString releaseNotesHost;
    quint16 releaseNotesPort = 0;
    QString webAddress;
    QString pdfFolder;
};

// The password of a server connection: the ISC_PASSWORD environment variable (Firebird's own
// convention), else the installation's file. It is never stored in the workstation settings.
QString databasePassword();

} // namespace shell
