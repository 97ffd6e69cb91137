#pragma once

#include <QApplication>

namespace shell {

// The program's application object. Its error handler receives every exception that no screen
// handled and that escapes an event or a slot: it shows "BİR HATA OLUŞTU:" + the error's class
// name + a line break + its message (ui::reportError), and the program goes on.
class Application final : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace shell
