#include "ui/griddelegate.h"

#include "ui/gridguard.h"
#include "ui/gridlookup.h"
#include "ui/gridmodel.h"
#include "ui/linemodel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

LineModel *linesOf(const QModelIndex &index)
{
    return qobject_cast<LineModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

// A cell's text is one line: no line breaks to look for.
QTextOption oneLine()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

} // namespace

GridDelegate::LaidOutText &GridDelegate::laidOut(const QString &text, const QFont &font) const
{
    // Keyed by the text alone: a text shown in another font (a bold cell) is laid out again.
    LaidOutText *laid = m_texts.object(text);
    if (laid && laid->font == font)
        return *laid;
    laid = new LaidOutText;
    laid->font = font;
    laid->full.setTextFormat(Qt::PlainText); // never rich text, whatever the cell holds
    laid->full.setTextOption(oneLine());
    laid->full.setText(text);
    laid->full.prepare(QTransform(), font);
    laid->width = laid->full.size().width();
    laid->elided.setTextFormat(Qt::PlainText);
    laid->elided.setTextOption(oneLine());
    m_texts.insert(text, laid);
    return *laid;
}

void GridDelegate::drawText(QPainter *painter, const QPoint &at, const QRect &cell,
                            LaidOutText &laid, const QStaticText &text, const QColor &color,
                            const QColor &ground) const
{
    // Pictures are copied pixel for pixel: only where the painter moves by whole pixels and
    // draws plainly.
    const QTransform &transform = painter->worldTransform();
    const bool wholePixels = m_picturesUsed && transform.type() <= QTransform::TxTranslate &&
                             transform.dx() == std::floor(transform.dx()) &&
                             transform.dy() == std::floor(transform.dy()) &&
                             painter->opacity() == 1.0 &&
                             painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!wholePixels || !laid.paintedOnce) {
        laid.paintedOnce = laid.paintedOnce || wholePixels;
        painter->setPen(color);
        painter->setFont(laid.font);
        painter->drawStaticText(at, text);
        return;
    }
    // A margin round the text for glyphs that reach past its box (italics, accents).
    constexpr int margin = 2;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const PictureKey key{text.text(), &text == &laid.full ? -1 : laid.elidedFor, color.rgba(),
                         ground.isValid() ? ground.rgba() : 0, ratio};
    Picture *picture = m_pictures.object(key);
    if (!picture || picture->font != laid.font) {
        const QSize size = text.size().toSize() + QSize(2 * margin, 2 * margin);
        // On a known plain ground the picture is opaque and copied line by line; otherwise the
        // text is on a transparent ground and blended.
        QImage image(size * ratio,
                     ground.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(ground.isValid() ? ground : QColor(Qt::transparent));
        {
            QPainter drawing(&image);
            drawing.setPen(color);
            drawing.setFont(laid.font);
            drawing.drawStaticText(QPoint(margin, margin), text);
        }
        picture = new Picture{laid.font, std::move(image)};
        const qsizetype bytes = picture->image.sizeInBytes();
        if (!m_pictures.insert(key, picture, bytes)) { // larger than every picture together
            painter->setPen(color);
            painter->setFont(laid.font);
            painter->drawStaticText(at, text);
            return;
        }
    }
    // Only inside the cell: an opaque margin never covers a neighbour.
    const QRect placed(at - QPoint(margin, margin),
                       picture->image.deviceIndependentSize().toSize());
    const QRect shown = placed & cell;
    if (shown == placed)
        painter->drawImage(placed.topLeft(), picture->image);
    else if (!shown.isEmpty())
        painter->drawImage(shown, picture->image,
                           QRectF(QPointF(shown.topLeft() - placed.topLeft()) * ratio,
                                  QSizeF(shown.size()) * ratio));
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // A grid model answers text, alignment and, with a cell styler, colours and bold: only
    // those are asked (the general option set-up asks seven roles and converts each).
    const auto *model = qobject_cast<const GridModel *>(index.model());
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    opt.index = index;
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = model->data(index, Qt::DisplayRole).toString();
    opt.displayAlignment = Qt::Alignment(model->data(index, Qt::TextAlignmentRole).toInt());
    if (opt.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(painter, option, index); // several lines: the style lays out
        return;
    }
    if (model->hasCellStyler()) {
        const QVariant foreground = model->data(index, Qt::ForegroundRole);
        if (foreground.isValid())
            opt.palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(foreground));
        const QVariant background = model->data(index, Qt::BackgroundRole);
        if (background.isValid())
            opt.backgroundBrush = qvariant_cast<QBrush>(background);
        const QVariant font = model->data(index, Qt::FontRole);
        if (font.isValid()) {
            opt.font = qvariant_cast<QFont>(font).resolve(opt.font);
            opt.fontMetrics = QFontMetrics(opt.font);
        }
    }
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group = QPalette::Normal;
    if (!(opt.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // The panel, as the style's item panel fills it for a cell of text: the selection, or the
    // cell's own colour; a plain cell has none and shows the grid's ground. `ground` is what the
    // text then lies on (a picture of the text carries it when it is one plain colour).
    QBrush ground;
    if (opt.state & QStyle::State_Selected) {
        ground = opt.palette.brush(group, QPalette::Highlight);
        painter->fillRect(opt.rect, ground);
    } else if (opt.backgroundBrush.style() != Qt::NoBrush) {
        ground = opt.backgroundBrush;
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(opt.rect.topLeft());
        painter->fillRect(opt.rect, opt.backgroundBrush);
        painter->setBrushOrigin(origin);
    } else if (const auto *view = qobject_cast<const QAbstractScrollArea *>(widget);
               view && view->viewport()->autoFillBackground()) {
        const QWidget *viewport = view->viewport(); // filled before the cells are painted
        ground = viewport->palette().brush(viewport->backgroundRole());
    }
    const QColor plainGround = ground.style() == Qt::SolidPattern && ground.color().alpha() == 255
                                   ? ground.color()
                                   : QColor();
    if (!opt.text.isEmpty()) {
        if (m_marginStyle != style) {
            m_textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            m_marginStyle = style;
        }
        const QRect area = opt.rect.adjusted(m_textMargin, 0, -m_textMargin, 0);
        LaidOutText &laid = laidOut(opt.text, opt.font);
        const QStaticText *text = &laid.full;
        if (laid.width > area.width()) {
            if (laid.elidedFor != area.width()) {
                const QFontMetrics metrics(opt.font);
                laid.elided.setText(metrics.elidedText(opt.text, opt.textElideMode, area.width()));
                laid.elided.prepare(QTransform(), opt.font);
                laid.elidedFor = area.width();
            }
            text = &laid.elided;
        }
        const QColor color = opt.palette.color(group, (opt.state & QStyle::State_Selected)
                                                          ? QPalette::HighlightedText
                                                          : QPalette::Text);
        const QSize size = text->size().toSize();
        const QRect placed =
            QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                QSize(std::min(size.width(), area.width()), size.height()), area);
        drawText(painter, placed.topLeft(), opt.rect, laid, *text, color, plainGround);
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    LineModel *lines = linesOf(index);
    if (!lines || lines->isCellReadOnly(index.row(), index.column()))
        return nullptr;
    const bool ready = guarded([&] {
        return (index.row() == lines->currentRow() || lines->setCurrentRow(index.row())) &&
               lines->edit();
    });
    if (!ready)
        return nullptr;
    const GridColumn &column = lines->column(index.column());
    if (!column.codes.isEmpty() || (!column.lookupKey.isEmpty() && column.lookup)) {
        auto *combo = new QComboBox(parent);
        combo->addItem(QString());
        if (!column.codes.isEmpty()) {
            for (const auto &pair : column.codes)
                combo->addItem(pair.second);
        } else {
            combo->addItems(column.lookup->names());
        }
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    const ColumnType type =
        column.type != ColumnType::Auto ? column.type : lines->fieldType(column.field);
    switch (type) {
    case ColumnType::Date:
        edit->setInputMask(QStringLiteral("99/99/0000;_"));
        break;
    case ColumnType::Number:
    case ColumnType::Integer:
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        if (const int length = lines->maxLength(column.field); length > 0)
            edit->setMaxLength(length);
        break;
    }
    return edit;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(std::max(0, combo->findText(text)));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    LineModel *lines = qobject_cast<LineModel *>(model);
    if (!lines || m_committing)
        return;
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        text = combo->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else
        return;
    m_committing = true;
    guarded([&] { return lines->setEditText(index.row(), index.column(), text); });
    m_committing = false;
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Esc belongs to the cell while it is edited, not to the screen's Esc command.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ui
