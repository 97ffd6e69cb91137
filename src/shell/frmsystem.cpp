/*
 * The connection-settings dialog. The server, folder and year fields each call recompute, which
 * rebuilds the file name and full path labels, and browse fills the folder and year from a chosen
 * file. kayit checks the year, offers to create a missing local folder or database, closes the
 * data module's connection and then writes the settings. It leaves Tag at 1 and emits yearSaved,
 * while vazgec leaves Tag at 0. onActivate reloads the fields from the stored settings and also
 * writes the stored year into the shared settings.
 */
#include "shell/frmsystem.h"

#include "core/state.h"
#include "data/connection.h"
#include "data/dm.h"
#include "data/yeardatabase.h"
#include "db/dberror.h"
#include "shell/databasepath.h"
#include "shell/installationsettings.h"
#include "shell/workstationsettings.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace shell {

namespace {

// Allows only an existing file. A cancelled dialog or an empty selection gives an empty string,
// and a chosen path is returned with native separators.
QString openDatabaseFileDialog(QWidget *parent, const QString &startFolder)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Veritabanı Dosyası (*.GDB *.gdb)"));
    dialog.setDefaultSuffix(QStringLiteral("GDB"));
    dialog.setDirectory(startFolder);
    dialog.selectFile(QStringLiteral("*.GDB"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

FrmSystem::FrmSystem(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("FRMSYSTEM"));
    setWindowTitle(QStringLiteral("SİSTEM TANIMLARI"));
    setChrome(Chrome::NoCloseBox);
    useOwnCloseFlag();

    auto *group = new QGroupBox(QStringLiteral("Veritabanı Tanımları"), this);
    auto *form = new QFormLayout(group);
    Edit1 = new QLineEdit(group);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    form->addRow(QStringLiteral("Ana Makina"), Edit1);

    Edit2 = new QLineEdit(group);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    m_browse = new QPushButton(QStringLiteral("..."), group);
    m_browse->setObjectName(QStringLiteral("SpeedButton1"));
    m_browse->setAutoDefault(false);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(Edit2, 1);
    folderRow->addWidget(m_browse);
    form->addRow(QStringLiteral("Veritabanı Yolu"), folderRow);

    MaskEdit1 = new QLineEdit(group);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // Each of the four positions requires a digit, and unfilled positions show as underscores.
    MaskEdit1->setInputMask(QStringLiteral("9999;_"));
    MaskEdit1->setMaximumWidth(80);
    form->addRow(QStringLiteral("Çalışma Yılı"), MaskEdit1);

    STDOSYA = new QLabel(group);
    STDOSYA->setObjectName(QStringLiteral("STDOSYA"));
    form->addRow(QStringLiteral("Veritabanı Dosyası"), STDOSYA);
    STFULL = new QLabel(group);
    STFULL->setObjectName(QStringLiteral("STFULL"));
    form->addRow(QString(), STFULL);

    m_save = new QPushButton(QStringLiteral("F5-Kayıt"), this);
    m_save->setObjectName(QStringLiteral("BitBtn1"));
    m_cancel = new QPushButton(QStringLiteral("F6-Vazgeç"), this);
    m_cancel->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *button : {m_save, m_cancel})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // The default chooser; browse does nothing if it returns an empty string or is unset.
    chooseFile = [this](const QString &startFolder) {
        return openDatabaseFileDialog(this, startFolder);
    };

    // Any change to the server, folder or year rebuilds both labels.
    connect(Edit1, &QLineEdit::textChanged, this, &FrmSystem::recompute);
    connect(Edit2, &QLineEdit::textChanged, this, &FrmSystem::recompute);
    connect(MaskEdit1, &QLineEdit::textChanged, this, &FrmSystem::recompute);
    connect(m_browse, &QPushButton::clicked, this, &FrmSystem::browse);
    connect(m_save, &QPushButton::clicked, this, &FrmSystem::kayit);
    connect(m_cancel, &QPushButton::clicked, this, &FrmSystem::vazgec);
    // F5 and F6 press the same buttons as a click does.
    ui::bindKey(this, QKeySequence(Qt::Key_F5), m_save);
    ui::bindKey(this, QKeySequence(Qt::Key_F6), m_cancel);
}

void FrmSystem::onActivate()
{
    // Each opening reloads the stored values and drops unsaved edits; a stored "20245" would load
    // as "2024".
    const auto store = openWorkstationSettings();
    const QString year = store->value(QStringLiteral("YIL")).toString().left(4);
    core::ayar().YIL = year;
    MaskEdit1->setText(year);
    Edit1->setText(store->value(QStringLiteral("SRV")).toString());
    Edit2->setText(store->value(QStringLiteral("YOL")).toString());
    // Called explicitly because setText emits no textChanged when the text is unchanged.
    recompute();
}

void FrmSystem::recompute()
{
    const QString year = MaskEdit1->text();
    STDOSYA->setText(data::databaseFileName(year));
    STFULL->setText(data::databasePath({Edit1->text(), Edit2->text(), year}));
}

void FrmSystem::browse()
{
    // No chooser or no choice leaves the fields as they are.
    const QString file = chooseFile ? chooseFile(Edit2->text()) : QString();
    if (file.isEmpty())
        return;
    const ChosenDatabaseFile chosen = splitChosenDatabaseFile(file);
    Edit2->setText(chosen.folder);
    MaskEdit1->setText(chosen.year);
    recompute();
}

// Called only for a local database. An existing folder with an existing file passes without a
// question, and any refusal or failure returns false so kayit saves nothing.
bool FrmSystem::checkLocalDatabase()
{
    // A folder or a working year without its database yet: offered to be made, the database
    // with its reference rows.
    const QString folder = Edit2->text();
    if (!QFileInfo(folder).isDir()) {
        if (!ui::messages().yesNo(kFolderMissingMessage + u'\n' + kCreateFolderAndDatabaseQuestion))
            return false;
        // mkpath also creates any missing parent folders.
        if (!QDir().mkpath(folder)) {
            ui::messages().error(kCreateFolderFailedMessage + u'\n' + folder);
            return false;
        }
        return createDatabase();
    }
    if (QFileInfo::exists(STFULL->text()))
        return true;
    if (!ui::messages().yesNo(kFileMissingMessage + u'\n' + kCreateDatabaseQuestion))
        return false;
    return createDatabase();
}

bool FrmSystem::createDatabase()
{
    try {
        // The file is created at the computed full path; only a DbError is caught here.
        data::createDatabaseFile(STFULL->text());
    } catch (const db::DbError &e) {
        ui::messages().error(kCreateDatabaseFailedMessage + u'\n' + e.message());
        return false;
    }
    ui::messages().information(kDatabaseCreatedMessage);
    return true;
}

void FrmSystem::kayit()
{
    const QString year = MaskEdit1->text();
    // A partly typed year is rejected.
    if (year.size() != 4) {
        ui::messages().warning(kYearMessage);
        MaskEdit1->setFocus();
        return;
    }
    // Only a local setup, with an empty server field, is checked for its folder and file.
    if (Edit1->text().isEmpty() && !checkLocalDatabase())
        return;

    core::ayar().SRV = Edit1->text();
    try {
        // The connection is closed before anything is saved. If closing fails, the settings stay
        // unwritten, the dialog stays open and Tag is unchanged.
        data::dm().close();
    } catch (const db::DbError &e) {
        ui::messages().error(QStringLiteral("Veritabanı Tanımlarında Hata Var\n") + e.message());
        return;
    }

    const auto store = openWorkstationSettings();
    writeConnectionSettings(*store, year, Edit1->text(), Edit2->text());
    core::ayar().YIL = year.left(4);
    Q_EMIT yearSaved(core::ayar().YIL);
    // Tag 1 tells the menu to connect again with the new settings.
    Tag = 1;
    closeWith(Accepted);
}

void FrmSystem::vazgec()
{
    // When the dialog was opened after a failed connection at start, Tag 0 makes the activation
    // end the program.
    Tag = 0;
    closeWith(Rejected);
}

} // namespace shell
