/*
 * Keeps one replaceable save-dialog service in a function-local static, and falls back to a static
 * QtFileDialogs while none is installed. saveFile() asks the service's chooseSaveFile() for a path
 * and then applies the suffix rule itself, so a real dialog and a test script both end up with the
 * same file ending.
 */
#include "ui/filedialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {

namespace {

std::unique_ptr<FileDialogs> &installed()
{
    static std::unique_ptr<FileDialogs> service;
    return service;
}

} // namespace

FileDialogs::~FileDialogs() = default;

std::optional<QString> FileDialogs::saveFile(const QString &caption, const QString &filter,
                                             const QString &suggested, const QString &suffix)
{
    std::optional<QString> path = chooseSaveFile(caption, filter, suggested);
    // An empty path counts as a cancel, just like std::nullopt.
    if (!path || path->isEmpty())
        return std::nullopt;
    // Example: suffix "csv" turns a chosen "liste" into "liste.csv", while "LISTE.CSV" stays as it
    // is because the ending is compared case-insensitively. An empty suffix leaves the path
    // untouched.
    const QString ending = QLatin1Char('.') + suffix;
    if (!suffix.isEmpty() && !path->endsWith(ending, Qt::CaseInsensitive))
        *path += ending;
    return path;
}

std::optional<QString> QtFileDialogs::chooseSaveFile(const QString &caption, const QString &filter,
                                                     const QString &suggested)
{
    const QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

FileDialogs &fileDialogs()
{
    static QtFileDialogs dialogs;
    FileDialogs *service = installed().get();
    return service ? *service : dialogs;
}

std::unique_ptr<FileDialogs> installFileDialogs(std::unique_ptr<FileDialogs> service)
{
    // The old service is moved out first so that the caller receives its ownership; installing
    // nullptr makes fileDialogs() fall back to QtFileDialogs.
    std::unique_ptr<FileDialogs> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

} // namespace ui
