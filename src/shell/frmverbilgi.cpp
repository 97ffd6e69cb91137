/*
 * Builds the version window and drives its two actions. Each activation clears the memo, reads the
 * installation settings and fetches release notes from the configured host and port, sending the
 * product code and LBLVER's text as the version. Every line received is shown, and a message
 * follows when the fetch did not complete. "Güncelle" hands over to PRGGUNCELLE, closes the window
 * and signals the caller only when the updater reports it started.
 */
#include "shell/frmverbilgi.h"

#include "shell/installationsettings.h"
#include "shell/releasenotes.h"
#include "shell/updater.h"
#include "shell/verkont.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

FrmVerBilgi::FrmVerBilgi(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("FRMVERBILGI"));
    setWindowTitle(QStringLiteral("VERSİYON BİLGİSİ"));
    setChrome(Chrome::CloseBoxOnly);
    useOwnCloseFlag();

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Versiyon:"), this), 0, 0);
    LBLVER = new QLabel(this);
    LBLVER->setObjectName(QStringLiteral("LBLVER"));
    layout->addWidget(LBLVER, 0, 1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(420, 240);
    layout->addWidget(Memo1, 1, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    m_update = new QPushButton(QStringLiteral("Güncelle"), this);
    m_update->setObjectName(QStringLiteral("BitBtn2"));
    m_exit = new QPushButton(QStringLiteral("ESC-Çıkış"), this);
    m_exit->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(m_update, &QPushButton::clicked, this, &FrmVerBilgi::guncelle);
    connect(m_exit, &QPushButton::clicked, this, [this] { closeWith(Rejected); });
    ui::bindKey(this, QKeySequence(Qt::Key_Escape), m_exit);
}

void FrmVerBilgi::onActivate()
{
    // The window has a close box only: closing is always allowed.
    closeFlag() = true;
    // Cleared first so each opening shows only this fetch's lines, never the previous one's.
    Memo1->clear();
    const InstallationSettings settings = InstallationSettings::load();
    // An empty host or a port of 0 in the settings makes the fetch return at once with ok false,
    // so the failure message appears.
    const ReleaseNotes notes = fetchReleaseNotes(
        settings.releaseNotesHost, settings.releaseNotesPort, settings.productCode, LBLVER->text());
    // Lines are appended even when the fetch failed, so a broken-off answer still shows what
    // arrived before the message.
    for (const QString &line : notes.lines)
        Memo1->appendPlainText(line);
    if (!notes.ok)
        ui::messages().information(kReleaseNotesFailedMessage);
}

void FrmVerBilgi::guncelle()
{
    const UpdateOffer offer = PRGGUNCELLE(QStringLiteral("1"), Updater::fromInstallation());
    // The window closes whatever the offer was; the signal comes after, so its handlers never find
    // this window still open.
    closeWith(Accepted);
    if (offer == UpdateOffer::Started)
        Q_EMIT updaterStarted();
}

} // namespace shell
