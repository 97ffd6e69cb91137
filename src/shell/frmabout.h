#pragma once

#include <QDialog>

namespace shell {

class ClickableLabel;

// The about window "TAVO Yazılım": a picture filling the window (a click closes the window) and
// the maker's web address (a click opens it in the default browser).
class FrmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget *parent = nullptr);

    ClickableLabel *picture() const { return m_picture; }
    ClickableLabel *address() const { return m_address; }
    QString webAddress() const;

private:
    ClickableLabel *m_picture = nullptr;
    ClickableLabel *m_address = nullptr;
    QString m_webAddress;
};

} // namespace shell
