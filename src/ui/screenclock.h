#pragma once

#include <QLabel>

class QTimer;

namespace ui {

// The clock of the main window: the first five characters of the long time format ("14:05"),
// refreshed every 60 seconds and whenever the screen calls refresh() (at each activation).
class ScreenClock : public QLabel
{
    Q_OBJECT

public:
    explicit ScreenClock(QWidget *parent = nullptr);

    void refresh();
    // The text for a time (tests).
    static QString clockText(const QTime &time);

private:
    QTimer *m_timer;
};

} // namespace ui
