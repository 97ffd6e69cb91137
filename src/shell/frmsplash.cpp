/*
 * The splash window. It takes no mouse input or focus, and it is centred on the primary screen's
 * available area when it is constructed. Every resize re-clips it to the ellipse of its current
 * rectangle, and paintEvent draws a flat fill with an elliptical ring inside that clip. The
 * version label is the only part that changes afterwards, through setVersionLine.
 */
#include "shell/frmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

namespace shell {

FrmSplash::FrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FRMSPLASH"));
    // Clicks go to whatever lies beneath the splash, and it never takes keyboard focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(420, 260);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(2);
    auto *title = new QLabel(QStringLiteral("Korvelika Modülü"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 8);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    m_versionLine = new QLabel(QStringLiteral("Ver :00.000"), this);
    m_versionLine->setObjectName(QStringLiteral("Label2"));
    m_versionLine->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_versionLine);
    layout->addStretch(1);

    // Without a primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmSplash::setVersionLine(const QString &text)
{
    m_versionLine->setText(text);
}

QString FrmSplash::versionLine() const
{
    return m_versionLine->text();
}

void FrmSplash::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The mask is rebuilt from the current size, so at 420 by 260 the window is a 420 by 260
    // ellipse.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

void FrmSplash::paintEvent(QPaintEvent *)
{
    // The picture of the splash: a light blue field in a dark blue ring. Plain fills: a gradient
    // over the whole window makes Qt start painting threads while the program starts.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x9d, 0xc3, 0xe6));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 6));
    // Inset by 3, which is half the 6-pixel pen, so the ring's outer edge meets the elliptical
    // mask.
    painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
}

} // namespace shell
