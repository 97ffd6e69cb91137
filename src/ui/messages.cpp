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
    static std::unique_ptr<Messages> service;
    return service;
}

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

} // namespace

Messages::~Messages() = default;

void Messages::information(const QString &text, const QString &title)
{
    show(Kind::Information, messageText(text), title);
}

void Messages::warning(const QString &text, const QString &title)
{
    show(Kind::Warning, messageText(text), title);
}

void Messages::error(const QString &text, const QString &title)
{
    show(Kind::Error, messageText(text), title);
}

bool Messages::yesNo(const QString &text, const QString &title)
{
    return ask(messageText(text), title);
}

std::optional<QString> Messages::input(const QString &title, const QString &prompt,
                                       const QString &value)
{
    return askText(title, messageText(prompt), value);
}

QMessageBox *MessageBoxes::createBox(Kind kind, const QString &text, const QString &title,
                                     QWidget *parent)
{
    if (kind == Kind::Question) {
        auto *box = new QMessageBox(QMessageBox::Question, title, messageText(text),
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
    auto *box = new QMessageBox(icon, boxTitle(title), messageText(text), QMessageBox::Ok, parent);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    return box;
}

void MessageBoxes::show(Kind kind, const QString &text, const QString &title)
{
    const std::unique_ptr<QMessageBox> box(
        createBox(kind, text, title, QApplication::activeWindow()));
    box->exec();
}

bool MessageBoxes::ask(const QString &text, const QString &title)
{
    const std::unique_ptr<QMessageBox> box(
        createBox(Kind::Question, text, title, QApplication::activeWindow()));
    return box->exec() == QMessageBox::Yes;
}

std::optional<QString> MessageBoxes::askText(const QString &title, const QString &prompt,
                                             const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

Messages &messages()
{
    static MessageBoxes boxes;
    Messages *service = installed().get();
    return service ? *service : boxes;
}

std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> service)
{
    std::unique_ptr<Messages> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

QString messageText(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace ui
