#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;

namespace shell {

class FrmMenu;

struct StartOptions
{
    // Folder of the single-instance lock; the temporary folder when empty.
    QString lockFolder;
    // Ends the program as soon as the main window's first activation has completed (the
    // start-up benchmark).
    bool quitAfterStart = false;
    // Called once, when the main window's first activation has completed.
    std::function<void()> onStarted;
};

// The whole start of the program and its message loop: the program's style, the splash, the
// main window (single-instance test, workstation settings, the yearly database), the screens
// attached to the menu, then the loop until the main window closes. `arguments` is the command
// line after the program name (a user name and a password log in without the dialog). Returns
// the process's exit code. Create the application as shell::Application, whose error handler
// reports errors that no screen handled.
int runProgram(QApplication &app, const QStringList &arguments, const StartOptions &options = {});

// The screens of the program's sections that the main menu opens, each made on first use and
// kept until the program ends.
class SectionScreens;

// Attaches the screens of the program's sections to the main window's menu; the returned
// object owns them and must outlive the main window's message loop.
std::unique_ptr<SectionScreens> attachScreens(FrmMenu &menu);

} // namespace shell
