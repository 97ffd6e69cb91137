#pragma once

#include <QString>

#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace ui {

// Every message box of the program goes through one Messages service: ui::messages().
// The program uses the QMessageBox implementation; tests install a ScriptedMessages
// (messagesscript.h) that records each message and answers questions from a queue.
//
// Texts are shown as given; "\r" (the line break of the original texts) becomes a line break.
// An empty title on information, warning and error boxes shows the program's name; questions
// show the title as given, empty by default.
class Messages
{
public:
    enum class Kind { Information, Warning, Error, Question, Input };

    virtual ~Messages();

    void information(const QString &text, const QString &title = {});
    void warning(const QString &text, const QString &title = {});
    void error(const QString &text, const QString &title = {});
    // Yes/No with No preselected; true for Yes.
    bool yesNo(const QString &text, const QString &title = {});
    // A line of text; std::nullopt when cancelled.
    std::optional<QString> input(const QString &title, const QString &prompt,
                                 const QString &value = {});

protected:
    virtual void show(Kind kind, const QString &text, const QString &title) = 0;
    virtual bool ask(const QString &text, const QString &title) = 0;
    virtual std::optional<QString> askText(const QString &title, const QString &prompt,
                                           const QString &value) = 0;
};

// The message boxes the clerk sees.
class MessageBoxes final : public Messages
{
public:
    // The box shown for a message or a Yes/No question (Kind::Question: "Evet"/"Hayır", No
    // preselected and the Esc answer), not yet shown; the caller owns it.
    static QMessageBox *createBox(Kind kind, const QString &text, const QString &title,
                                  QWidget *parent = nullptr);

protected:
    void show(Kind kind, const QString &text, const QString &title) override;
    bool ask(const QString &text, const QString &title) override;
    std::optional<QString> askText(const QString &title, const QString &prompt,
                                   const QString &value) override;
};

// The service in use: the installed one, or MessageBoxes.
Messages &messages();
// Installs a service (tests); nullptr goes back to MessageBoxes. Returns the previous one.
std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> service);

// "\r" and "\r\n" as line breaks ("\n").
QString messageText(const QString &text);

} // namespace ui
