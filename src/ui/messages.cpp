/*
 * Sends the program's messages through a replaceable Messages service; by default these are
 * Turkish-labelled QMessageBox and QInputDialog windows. Each public entry normalises line endings
 * with messageText() before calling the concrete show, ask or askText. installMessages() swaps in
 * another service and returns the previous one so the caller can put it back. messages() returns
 * the installed service, or else a function-local MessageBoxes.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

std::unique_ptr<Messages> &installed()
{
    // This slot stays empty until installMessages() fills it; messages() falls back to the default
    // boxes while it is empty.
    static std::unique_ptr<Messages> service;
    return service;
}

} // namespace

QString programName()
{
    return QStringLiteral("KORVELIKA");
}

QString boxTitle(const Messages::Title &title)
{
    // An absent title falls back to the program name; an explicitly empty title stays empty here
    // and is turned into a blank in createBox().
    return title ? *title : programName();
}

Messages::~Messages() = default;

void Messages::information(const QString &text, const Title &title)
{
    show(Kind::Information, messageText(text), title);
}

void Messages::warning(const QString &text, const Title &title)
{
    show(Kind::Warning, messageText(text), title);
}

void Messages::error(const QString &text, const Title &title)
{
    show(Kind::Error, messageText(text), title);
}

bool Messages::yesNo(const QString &text, const Title &title)
{
    return ask(messageText(text), title);
}

std::optional<QString> Messages::input(const QString &title, const QString &prompt,
                                       const QString &value)
{
    // Only the prompt is normalised; the title and the starting value pass unchanged.
    return askText(title, messageText(prompt), value);
}

QMessageBox *MessageBoxes::createBox(Kind kind, const QString &text, const Title &title,
                                     QWidget *parent)
{
    // The window system shows the program's name in a title bar left empty; a blank keeps the
    // empty title that a caller asked for.
    QString shown = boxTitle(title);
    if (shown.isEmpty())
        shown = QStringLiteral(" ");
    // Questions default to No and treat Esc as No, so Enter or Esc never confirms.
    if (kind == Kind::Question) {
        auto *box = new QMessageBox(QMessageBox::Question, shown, messageText(text),
                                    QMessageBox::Yes | QMessageBox::No, parent);
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
        return box;
    }
    QMessageBox::Icon icon = QMessageBox::Information;
    if (kind == Kind::Warning)
        icon = QMessageBox::Warning;
    else if (kind == Kind::Error)
        icon = QMessageBox::Critical;
    // The box is returned unowned; show() and ask() delete it after exec().
    auto *box = new QMessageBox(icon, shown, messageText(text), QMessageBox::Ok, parent);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    return box;
}

void MessageBoxes::show(Kind kind, const QString &text, const Title &title)
{
    // The parent is whatever window is active, possibly none; the unique_ptr deletes the box
    // either way.
    const std::unique_ptr<QMessageBox> box(
        createBox(kind, text, title, QApplication::activeWindow()));
    box->exec();
}

bool MessageBoxes::ask(const QString &text, const Title &title)
{
    const std::unique_ptr<QMessageBox> box(
        createBox(Kind::Question, text, title, QApplication::activeWindow()));
    // Any answer other than Yes, including Esc, reads as false.
    return box->exec() == QMessageBox::Yes;
}

std::optional<QString> MessageBoxes::askText(const QString &title, const QString &prompt,
                                             const QString &value)
{
    // The input box speaks Turkish like the message boxes.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("Vazgeç"));
    // Cancelling gives nullopt, which is distinct from accepting empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

Messages &messages()
{
    static MessageBoxes boxes;
    Messages *service = installed().get();
    // An installed service takes precedence over the built-in boxes.
    return service ? *service : boxes;
}

std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> service)
{
    // The old service is moved out before the new one is set; passing nullptr brings back the
    // default boxes.
    std::unique_ptr<Messages> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

QString messageText(const QString &text)
{
    QString result = text;
    // "\r\n" is replaced first so that it becomes a single newline; lone "\r" follows. "a\r\nb\rc"
    // becomes "a\nb\nc".
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace ui
