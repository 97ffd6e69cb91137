/*
 * Turns the argument list into a login and a PDF folder, and answers --help and --version by
 * writing fixed texts to a stream.
 */
#include "shell/commandline.h"

#include "shell/programversion.h"

#include <QTextStream>

namespace shell {

CommandLine readCommandLine(QStringList arguments)
{
    CommandLine line;
    // Only the first --pdf-folder is taken, and only when a value follows it; a trailing
    // --pdf-folder stays in the list and is read as a login word.
    const int at = arguments.indexOf(QStringLiteral("--pdf-folder"));
    if (at >= 0 && at + 1 < arguments.size()) {
        line.pdfFolder = arguments.at(at + 1);
        // Flag and value are removed first, so "--pdf-folder X ali 123" still logs in as ali with
        // 123.
        arguments.remove(at, 2);
    }
    // Fewer than two arguments give a shorter login, and any words after the second are ignored.
    line.login = arguments.mid(0, 2);
    return line;
}

bool printInformation(const QStringList &arguments, QTextStream &out)
{
    // --help wins when both flags are given.
    if (arguments.contains(QStringLiteral("--help")))
        out << usageText();
    else if (arguments.contains(QStringLiteral("--version")))
        out << versionText() << u'\n';
    else
        return false;
    out.flush();
    return true;
}

QString usageText()
{
    return QStringLiteral(
        "Kullanım:\n"
        "  korvelika [kullanıcı [şifre]] [--pdf-folder KLASÖR]\n"
        "      Programı başlatır. Kurum kullanıcı girişi istiyorsa, doğru kullanıcı adı ve\n"
        "      şifre giriş ekranını atlar. --pdf-folder: doğrudan yazdırılan belgeler bu\n"
        "      klasöre PDF dosyası olarak yazılır.\n"
        "  korvelika --create-database [--year YYYY] [--folder KLASÖR]\n"
        "      Çalışma yılının veritabanını (TSNR<yıl>.GDB) başlangıç bilgileriyle oluşturur.\n"
        "  korvelika --help       Bu açıklamayı yazar.\n"
        "  korvelika --version    Program sürümünü yazar.\n"
        "\n"
        "Qt seçenekleri (-platform, -style ...) de verilebilir; kullanıcı adı ve şifre\n"
        "onlardan sonra kalan ilk iki bilgidir.\n");
}

QString versionText()
{
    return QStringLiteral("KORVELIKA ") + kProgramVersion;
}

} // namespace shell
