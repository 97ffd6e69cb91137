/*
 * Shows the current hours and minutes in a label, set at construction and then by a one-minute
 * timer.
 */
#include "ui/screenclock.h"

#include <QLocale>
#include <QTime>
#include <QTimer>

namespace ui {

ScreenClock::ScreenClock(QWidget *parent) : QLabel(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(60 * 1000);
    connect(m_timer, &QTimer::timeout, this, &ScreenClock::refresh);
    m_timer->start();
    refresh();
}

void ScreenClock::refresh()
{
    setText(clockText(QTime::currentTime()));
}

QString ScreenClock::clockText(const QTime &time)
{
    // For a long format beginning with "HH:mm", 14:05:09 gives "14:05".
    return QLocale().toString(time, QLocale::LongFormat).left(5);
}

} // namespace ui
