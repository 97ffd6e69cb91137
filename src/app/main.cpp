#include "data/createdatabasecommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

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

    QApplication app(argc, argv);
    QTextStream(stdout) << QStringLiteral("KORVELIKA: program penceresi henüz hazır değil.")
                        << Qt::endl;
    return 0;
}
