// The program's entry point: wires the pieces together and nothing else. The command line is
// described in shell/commandline.h ("korvelika --help").

#include "data/createdatabasecommand.h"
#include "report/printsession.h"
#include "shell/application.h"
#include "shell/commandline.h"
#include "shell/installationsettings.h"
#include "shell/program.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);

    // Answers on the terminal: no window, so no display is needed.
    {
        QTextStream out(stdout);
        if (shell::printInformation(rawArguments, out))
            return 0;
    }
    if (data::isCreateDatabaseCommand(rawArguments)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return data::runCreateDatabaseCommand(rawArguments, out, err);
    }

    // The single-instance test and the database's attachment start before Qt does.
    shell::ProgramStart start;
    shell::Application app(argc, argv);
    // Qt has taken its own options (-platform, -style ...) out of the command line by now: the
    // user name and the password are the first two of what is left.
    const shell::CommandLine commandLine =
        shell::readCommandLine(QCoreApplication::arguments().mid(1));

    // "Direct print" goes to PDF files when the command line or the installation names a folder.
    QString pdfFolder = commandLine.pdfFolder;
    if (pdfFolder.isEmpty())
        pdfFolder = shell::InstallationSettings::load().pdfFolder;
    report::setDirectPrintPdfFolder(pdfFolder);

    // A report preview closing re-activates the screen that opened it, as its own screens do;
    // a print that failed is told through the program's one message service.
    ui::installScreenPrintDialogs();

    return shell::runProgram(app, commandLine.login, start);
}
