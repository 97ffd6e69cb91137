#include "ui/captionwidth.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

class CaptionWatcher final : public QObject
{
public:
    explicit CaptionWatcher(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Show ||
             (event->type() == QEvent::WindowTitleChange && m_window->isVisible()))) {
            const int needed = captionWidth(m_window);
            if (m_window->width() < needed)
                m_window->resize(needed, m_window->height());
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

int captionWidth(const QWidget *window)
{
    // The platform's title bar font where Qt knows it (Windows), else the program's font.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = std::max(
        window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), metrics.height());
    // The icon, three buttons about twice as wide as the bar is high, and the frame.
    return metrics.horizontalAdvance(window->windowTitle()) + 8 * bar;
}

void keepCaptionVisible(QWidget *window)
{
    window->installEventFilter(new CaptionWatcher(window));
}

} // namespace ui
