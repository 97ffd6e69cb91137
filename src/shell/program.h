#pragma once

#include "shell/singleinstance.h"

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;

namespace shell {

class ConnectionPrefetch;
class FrmMenu;

// The part of the start that needs no application object: the termination signals held for
// the message loop (see terminationsignals.h), the single-instance test and, for the first copy
// only, the start of attaching the yearly database that the workstation settings name. Made
// first thing in main(), before any thread, so that the database engine starts while Qt starts.
class ProgramStart
{
public:
    // `lockFolder`: folder of the single-instance lock; the user's runtime folder when empty.
    explicit ProgramStart(const QString &lockFolder = {});
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // False when another copy of the program holds the lock.
    bool isFirstCopy() const { return m_firstCopy; }
    SingleInstance &instance() { return m_instance; }
    // The attachment started for the main window; empty for a second copy or once taken.
    std::unique_ptr<ConnectionPrefetch> takeConnectionPrefetch();

private:
    SingleInstance m_instance;
    bool m_firstCopy = false;
    std::unique_ptr<ConnectionPrefetch> m_prefetch;
};

struct StartOptions
{
    // Ends the program as soon as the main window's first activation has completed (the
    // start-up benchmark).
    bool quitAfterStart = false;
    // Called once, when the main window's first activation has completed.
    std::function<void()> onStarted;
};

// The rest of the start and the program's message loop: a second copy's message, the program's
// style, the splash, the main window (workstation settings, the yearly database taken over from
// `start`), the screens attached to the menu, then the loop until the main window closes.
// `arguments` is the command line after the program name (a user name and a password log in without
// the dialog). Returns the process's exit code. Create the application as shell::Application, whose
// error handler reports errors that no screen handled.
int runProgram(QApplication &app, const QStringList &arguments, ProgramStart &start,
               const StartOptions &options = {});

// The screens of the program's sections that the main menu opens, each made on first use and
// kept until the program ends.
class SectionScreens;

// Attaches the screens of the program's sections to the main window's menu; the returned
// object owns them and must outlive the main window's message loop. An item whose screen is not
// in the program yet keeps no opener and tells the clerk so.
std::unique_ptr<SectionScreens> attachScreens(FrmMenu &menu);

} // namespace shell
