#pragma once

#include <QLabel>

namespace shell {

// A label (or picture) that reacts to a click: the version label and the corner picture of the
// main window, the picture and the web address of the about window.
class ClickableLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &text = {}, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace shell
