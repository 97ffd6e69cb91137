// The program's command line, tried on the program itself in a process of its own, with
// settings, lock and database of this test only.
#include "shell_fixture.h"

#include "core/sifrele.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>

namespace {

// The program started as the clerk's workstation would, with a home of its own.
class ProgramProcess
{
public:
    explicit ProgramProcess(const QString &folder)
        : m_home(QDir(folder).filePath(QStringLiteral("home-XXXXXX")))
    {
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_home.path());
    }
    ~ProgramProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The file of the workstation settings the program reads at start and writes at its end.
    QString settingsFile() const
    {
        return QDir(configFolder()).filePath(QStringLiteral("TAVO/KORVELIKA.conf"));
    }

    void start(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(KORVELIKA_PROGRAM), arguments);
    }
    // True when it ended by itself within `seconds` (else it is killed).
    bool finished(int seconds)
    {
        if (m_process.waitForFinished(seconds * 1000))
            return true;
        m_process.kill();
        m_process.waitForFinished();
        return false;
    }
    // Once the program holds its termination signals for its message loop, SIGTERM asks it to
    // end as its exit item does (before that, it would simply be killed).
    void terminateWhenItHoldsTheSignal()
    {
        const QString status = QStringLiteral("/proc/%1/status").arg(m_process.processId());
        for (int i = 0; i < 1000; ++i) {
            QFile file(status);
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : file.readAll().split('\n')) {
                    if (line.startsWith("SigBlk:") &&
                        (line.mid(7).trimmed().toULongLong(nullptr, 16) &
                         (1ULL << (SIGTERM - 1)))) {
                        ::kill(pid_t(m_process.processId()), SIGTERM);
                        return;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the program never held its termination signals";
    }
    QProcess &process() { return m_process; }

private:
    QString configFolder() const { return QDir(m_home.path()).filePath(QStringLiteral(".config")); }
    QString runtimeFolder() const { return QDir(m_home.path()).filePath(QStringLiteral("run")); }

    QTemporaryDir m_home;
    QProcess m_process;
};

TEST_F(ShellTest, HelpAndVersionPrintAndEndWithoutStartingTheProgram)
{
    const struct
    {
        const char *option;
        QStringList expected;
    } cases[] = {
        {"--help",
         {QStringLiteral("Kullanım:"), QStringLiteral("korvelika [kullanıcı [şifre]]"),
          QStringLiteral("--pdf-folder"), QStringLiteral("--create-database"),
          QStringLiteral("--version")}},
        {"--version", {QStringLiteral("KORVELIKA 24.001")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        ProgramProcess program(folder());
        program.start({QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.finished(30)) << "it started the program instead";
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 0);
        const QString out = QString::fromUtf8(program.process().readAllStandardOutput());
        for (const QString &text : c.expected)
            EXPECT_TRUE(out.contains(text)) << out.toStdString();
        EXPECT_FALSE(QFile::exists(program.settingsFile())) << "no settings touched";
    }
}

// "korvelika -platform offscreen ALI 55": Qt takes its own options; the user name and the
// password are the arguments that follow them.
TEST_F(ShellTest, QtsOwnOptionsAreNotTakenForUserAndPassword)
{
    execSql(QStringLiteral("UPDATE TANIM SET UDUR='1'"));
    execSql(QStringLiteral("INSERT INTO USERS (HNO,USR,PSSWD,ACIK) VALUES (2,'ALI',:P,'Ali Veli')"),
            {{QStringLiteral("P"), core::SIFRELE(QStringLiteral("1"), QStringLiteral("55"))}});
    ProgramProcess program(folder());
    {
        QSettings settings(program.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("YIL"), QStringLiteral("2025"));
        settings.setValue(QStringLiteral("YOL"), folder());
        settings.setValue(QStringLiteral("ASitil"), QStringLiteral("Fusion"));
    }
    program.start({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("ALI"),
                   QStringLiteral("55")});
    program.terminateWhenItHoldsTheSignal();
    ASSERT_TRUE(program.finished(30));
    EXPECT_EQ(program.process().exitCode(), 0);
    // The user who logged in is the one the program stored at its end.
    const QSettings settings(program.settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("USR")).toString(), u"ALI");
}

} // namespace
