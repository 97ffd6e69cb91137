#include "ui/boundlineedit.h"

#include "ui/recordlink.h"
#include "ui/recordsource.h"
#include "ui/style.h"

#include <QApplication>
#include <QDate>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// The platform's password character differs (a bullet on most); the program shows '*'.
class StarPasswordStyle final : public QProxyStyle
{
public:
    StarPasswordStyle() : QProxyStyle(QStyleFactory::create(ui::baseStyleName())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QString textOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString();
}

} // namespace

BoundLineEdit::BoundLineEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [this] { commit(); }))
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        m_link->beginEdit();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
}

void BoundLineEdit::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
    const int width = source ? source->maxLength(field) : 0;
    setMaxLength(width > 0 ? width : 32767);
    if (source && source->isReadOnly(field))
        setReadOnly(true);
}

RecordSource *BoundLineEdit::source() const
{
    return m_link->source();
}

QString BoundLineEdit::field() const
{
    return m_link->field();
}

bool BoundLineEdit::commit()
{
    if (!m_dirty)
        return true;
    m_dirty = false;
    return m_link->write(text());
}

void BoundLineEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    QLineEdit::focusOutEvent(event);
}

void BoundLineEdit::read()
{
    m_dirty = false;
    setText(textOf(m_link->value()));
    setCursorPosition(0);
}

void setPasswordEcho(QLineEdit *edit)
{
    auto *style = new StarPasswordStyle;
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}

} // namespace ui
