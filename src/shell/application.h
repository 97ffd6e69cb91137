#pragma once

#include <QApplication>

#include <exception>

namespace shell {

// The program's application object. Its error handler receives every exception that no screen
// handled and that escapes an event or a slot: it shows "BİR HATA OLUŞTU:" + the error's class
// name + a line break + its message, and the program goes on.
class Application final : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// What the error handler does with an error; screens that catch an error in order to go on in
// a controlled way report it the same way.
void reportError(const std::exception &error);
void reportUnknownError();

} // namespace shell
