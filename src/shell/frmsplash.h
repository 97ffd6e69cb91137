#pragma once

#include <QWidget>

class QLabel;

namespace shell {

// The splash window shown while the program starts: borderless, centred on the desktop and
// clipped to the ellipse of its client area, with a picture, "Korvelika Modülü" and the version
// line Label2. It takes no input.
class FrmSplash final : public QWidget
{
    Q_OBJECT

public:
    explicit FrmSplash(QWidget *parent = nullptr);

    void setVersionLine(const QString &text);
    QString versionLine() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_versionLine = nullptr;
};

} // namespace shell
