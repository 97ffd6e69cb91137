/*
 * Gives the definition screens shared pieces: command buttons tied to keys, list models opened
 * from a built query, headings, and the display of a refused command. showRefusal finds its field
 * by object name, so a field can only be focused if its objectName equals the refusal's field.
 */
#include "definitions/screenparts.h"

#include "definitions/listquery.h"

#include "db/dberror.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/querymodel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace definitions {

QPushButton *commandButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                           const QKeySequence &key, std::function<void()> command)
{
    auto *button = new QPushButton(caption, screen);
    // The caption becomes the object name, so findChild can find the button by its caption.
    button->setObjectName(caption);
    // Never a default button and focused only by Tab: a click leaves focus in the field being
    // edited, and Enter does not press it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, screen, std::move(command));
    if (!key.isEmpty())
        ui::bindKey(screen, key, button);
    if (layout)
        layout->addWidget(button);
    return button;
}

void openList(ui::QueryModel &model, const ListQuery &query)
{
    try {
        model.setSql(query.sql);
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
            model.bind(it.key(), it.value());
        model.open();
    } catch (const db::DbError &error) {
        model.close();
        ui::messages().error(error.userMessage());
    }
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void showRefusal(const Refusal &refusal, QWidget *screen)
{
    if (!refusal.message.isEmpty())
        ui::messages().warning(refusal.message);
    if (refusal.field.isEmpty())
        return;
    auto *field = screen->findChild<QWidget *>(refusal.field);
    if (!field)
        return;
    // A field on another tab page: show that page first.
    for (QWidget *page = field; page && page != screen; page = page->parentWidget()) {
        // Each ancestor asks only the nearest tab widget above it; a widget that is not one of its
        // pages leaves it unchanged, so with nested tab widgets each level shows the right page.
        for (QWidget *up = page->parentWidget(); up && up != screen; up = up->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
                if (tabs->indexOf(page) >= 0)
                    tabs->setCurrentWidget(page);
                break;
            }
        }
    }
    field->setFocus();
}

} // namespace definitions
