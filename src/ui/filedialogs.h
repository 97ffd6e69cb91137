#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace ui {

// Every file dialog that asks where to save goes through one FileDialogs service:
// ui::fileDialogs(). The program shows the Qt file dialog; tests install a ScriptedFileDialogs
// (filedialogsscript.h) that records each request and answers from a queue.
//
//   const auto path = ui::fileDialogs().saveFile(u"Dışa Aktar (CSV)"_s,
//                                                u"CSV Dosyası (*.csv)"_s, u"liste.csv"_s,
//                                                u"csv"_s);
//   if (!path)
//       return; // cancelled
class FileDialogs
{
public:
    virtual ~FileDialogs();

    // The save dialog: the chosen path, or std::nullopt when cancelled. `suggested` is the name
    // (or path) offered; `suffix` (without the dot) is added when the chosen name does not end
    // with it, whatever the dialog did.
    std::optional<QString> saveFile(const QString &caption, const QString &filter,
                                    const QString &suggested, const QString &suffix);

protected:
    virtual std::optional<QString> chooseSaveFile(const QString &caption, const QString &filter,
                                                  const QString &suggested) = 0;
};

// The dialogs the clerk sees.
class QtFileDialogs final : public FileDialogs
{
protected:
    std::optional<QString> chooseSaveFile(const QString &caption, const QString &filter,
                                          const QString &suggested) override;
};

// The service in use: the installed one, or QtFileDialogs.
FileDialogs &fileDialogs();
// Installs a service (tests); nullptr goes back to QtFileDialogs. Returns the previous one.
std::unique_ptr<FileDialogs> installFileDialogs(std::unique_ptr<FileDialogs> service);

} // namespace ui
