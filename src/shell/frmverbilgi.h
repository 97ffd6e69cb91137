#pragma once

#include "ui/screen.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// The version window "VERSİYON BİLGİSİ": the program version (LBLVER, set by the caller before
// opening) with the release notes read from the maker's version service at every opening, and
// "Güncelle", which starts the updater without asking.
class FrmVerBilgi final : public ui::Screen
{
    Q_OBJECT

public:
    explicit FrmVerBilgi(QWidget *parent = nullptr);

    QLabel *LBLVER = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    void guncelle(); // "Güncelle"

Q_SIGNALS:
    // The updater was started: the program must end.
    void updaterStarted();

protected:
    void onActivate() override;

private:
    QPushButton *m_update = nullptr;
    QPushButton *m_exit = nullptr;
};

} // namespace shell
