// The program's entry point: wires the pieces together and nothing else.
//
//   korvelika [user [password]] [--pdf-folder DIR]
//   korvelika --create-database [--year YYYY] [--folder DIR]

#include "data/createdatabasecommand.h"
#include "report/printsession.h"
#include "shell/application.h"
#include "shell/installationsettings.h"
#include "shell/program.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Removes "--pdf-folder DIR" from the arguments; returns DIR, or an empty text when absent.
QString takePdfFolderOption(QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--pdf-folder"));
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const QString folder = arguments.at(at + 1);
    arguments.remove(at, 2);
    return folder;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (data::isCreateDatabaseCommand(arguments)) {
        // A command-line tool: no window, so no display is needed.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return data::runCreateDatabaseCommand(arguments, out, err);
    }

    // The single-instance test and the database's attachment start before Qt does.
    shell::ProgramStart start;
    shell::Application app(argc, argv);

    // "Direct print" goes to PDF files when the installation or the command line names a folder.
    QString pdfFolder = takePdfFolderOption(arguments);
    if (pdfFolder.isEmpty())
        pdfFolder = shell::InstallationSettings::load().pdfFolder;
    report::setDirectPrintPdfFolder(pdfFolder);

    // A report preview closing re-activates the screen that opened it, as its own screens do;
    // a print that failed is told through the program's one message service.
    ui::installScreenPrintDialogs();

    return shell::runProgram(app, arguments, start);
}
