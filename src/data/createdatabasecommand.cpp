/*
 * Handles database creation from the command line. It defaults to this year and ./DATA, then reads
 * --year and --folder. It creates the yearly database and reports either the path or the error,
 * with the exit code.
 */
#include "data/createdatabasecommand.h"

#include "data/yeardatabase.h"
#include "db/dberror.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace data {

bool isCreateDatabaseCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--create-database"));
}

int runCreateDatabaseCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    int year = QDate::currentDate().year();
    QString folder = QDir::current().filePath(QStringLiteral("DATA"));
    const QString usage =
        QStringLiteral("Kullanım: korvelika --create-database [--year YYYY] [--folder KLASÖR]");

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--create-database")
            continue;
        // An option that is the last argument has no value, so it falls through to the
        // unknown-option error; a trailing "--year" is one example.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--year" && hasValue) {
            const QString text = arguments.at(++i);
            // Only four ASCII digits pass, so "25" is refused with exit code 2 before anything is
            // created.
            static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
            if (!fourDigits.match(text).hasMatch()) {
                err << QStringLiteral("DİKKAT! Yıl dört haneli olmalıdır: %1").arg(text)
                    << Qt::endl;
                return 2;
            }
            year = text.toInt();
        } else if (argument == u"--folder" && hasValue) {
            // A repeated option keeps its last value.
            folder = arguments.at(++i);
        } else {
            err << QStringLiteral("DİKKAT! Tanınmayan seçenek: %1").arg(argument) << Qt::endl
                << usage << Qt::endl;
            return 2;
        }
    }

    try {
        const QString path = createYearDatabase(folder, year);
        out << QStringLiteral("Veritabanı oluşturuldu: %1").arg(QDir::toNativeSeparators(path))
            << Qt::endl;
        return 0;
    } catch (const db::DbError &e) {
        err << e.message() << Qt::endl;
        return 1;
    }
}

} // namespace data
