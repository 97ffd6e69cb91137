/*
 * Builds the modal about dialog from two clickable labels. A coloured title panel accepts the
 * dialog when clicked, and the installation's web address opens in the desktop's default browser
 * when clicked.
 */
#include "shell/frmabout.h"

#include "shell/clickablelabel.h"
#include "shell/installationsettings.h"
#include "shell/terminationsignals.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

FrmAbout::FrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMABOUT"));
    setWindowTitle(QStringLiteral("TAVO Yazılım"));
    // CustomizeWindowHint drops the default title-bar buttons, leaving only the title and the
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    // Read once at construction, so a later change to the installation settings shows only in a
    // newly made dialog.
    m_webAddress = InstallationSettings::load().webAddress;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new ClickableLabel(QStringLiteral("KORVELIKA\nDoğrudan Temin ve Taşınır"), this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(360, 220);
    m_picture->setAutoFillBackground(true);
    QPalette palette = m_picture->palette();
    palette.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    palette.setColor(QPalette::WindowText, Qt::white);
    m_picture->setPalette(palette);
    QFont font = m_picture->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    m_picture->setFont(font);
    // Stretch 1 gives the panel all spare height, while the address keeps its natural height.
    layout->addWidget(m_picture, 1);

    m_address = new ClickableLabel(m_webAddress, this);
    m_address->setObjectName(QStringLiteral("Label1"));
    m_address->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_address);

    connect(m_picture, &ClickableLabel::clicked, this, &QDialog::accept);
    connect(m_address, &ClickableLabel::clicked, this, [this] {
        if (!m_webAddress.isEmpty()) {
            // The guard lives only for this block, so its effect ends as soon as openUrl has
            // returned.
            const TerminationSignalsReleased forTheBrowser;
            QDesktopServices::openUrl(QUrl::fromUserInput(m_webAddress));
        }
    });
}

QString FrmAbout::webAddress() const
{
    return m_webAddress;
}

} // namespace shell
