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
// Titles: a box shows the title its caller gives, an empty one too (the update question); a
// box whose caller gives none is titled with the program's name.
class Messages
{
public:
    enum class Kind { Information, Warning, Error, Question, Input };
    // A box's title: std::nullopt when the caller gives none.
    using Title = std::optional<QString>;

    virtual ~Messages();

    void information(const QString &text, const Title &title = std::nullopt);
    void warning(const QString &text, const Title &title = std::nullopt);
    void error(const QString &text, const Title &title = std::nullopt);
    // Yes/No with No preselected; true for Yes.
    bool yesNo(const QString &text, const Title &title = std::nullopt);
    // A line of text; std::nullopt when cancelled.
    std::optional<QString> input(const QString &title, const QString &prompt,
                                 const QString &value = {});

protected:
    virtual void show(Kind kind, const QString &text, const Title &title) = 0;
    virtual bool ask(const QString &text, const Title &title) = 0;
    virtual std::optional<QString> askText(const QString &title, const QString &prompt,
                                           const QString &value) = 0;
};

// The program's name, "KORVELIKA": the title of a box whose caller gives none, and the name the
// application object carries (the window system's fallback for a window without a title).
QString programName();
// The title a box shows: the one given, else the program's name.
QString boxTitle(const Messages::Title &title);

// The message boxes the clerk sees.
class MessageBoxes final : public Messages
{
public:
    // The box shown for a message or a Yes/No question (Kind::Question: "Evet"/"Hayır", No
    // preselected and the Esc answer), not yet shown; the caller owns it. Every box of the
    // program is made here, so that all look alike.
    static QMessageBox *createBox(Kind kind, const QString &text, const Title &title,
                                  QWidget *parent = nullptr);

protected:
    void show(Kind kind, const QString &text, const Title &title) override;
    bool ask(const QString &text, const Title &title) override;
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
