/*
 * Paints and edits the cells of a grid. paint asks a GridModel for a cell's whole look at once,
 * fills the panel, and draws the text from QStaticText layouts kept per text in m_texts. When the
 * painter only moves by whole pixels, drawText and the focused-cell path reuse finished images
 * from m_pictures and m_focusedCells, keyed by everything that changes the pixels. Cells of other
 * models, or texts with line breaks, go to QStyledItemDelegate. For a LineModel, createEditor
 * makes the row current and puts it into edit before returning an editor, and setModelData hands
 * the text back through setEditText.
 */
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
    // A stored layout is reused only in the same font. Otherwise a new one is made and stored
    // under the same text.
    if (laid && laid->font == font)
        return *laid;
    laid = new LaidOutText;
    laid->font = font;
    laid->full.setTextFormat(Qt::PlainText); // never rich text, whatever the cell holds
    laid->full.setTextOption(oneLine());
    laid->full.setText(text);
    laid->full.prepare(QTransform(), font);
    // The full text's width is kept, so paint can tell without measuring whether the text must be
    // shortened.
    laid->width = laid->full.size().width();
    // The shortened layout is only prepared here; paint fills it when a cell is narrower than the
    // full width.
    laid->elided.setTextFormat(Qt::PlainText);
    laid->elided.setTextOption(oneLine());
    m_texts.insert(text, laid);
    return *laid;
}

bool GridDelegate::copiesPixels(QPainter *painter) const
{
    const QTransform &transform = painter->worldTransform();
    // An image copy gives the same pixels only when m_picturesUsed is set and the painter moves by
    // whole pixels, with no scaling or rotation, full opacity and ordinary SourceOver blending. A
    // translation of 10.5 pixels, for example, draws the text directly.
    return m_picturesUsed && transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void GridDelegate::drawText(QPainter *painter, const QPoint &at, const QRect &cell,
                            LaidOutText &laid, const QStaticText &text, const QColor &color,
                            const QColor &ground) const
{
    const bool wholePixels = copiesPixels(painter);
    // The first time a layout is drawn where an image could serve, it is drawn directly and only
    // marked. An image is made from the second time on, so a text painted once never costs an
    // image.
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
    // The key holds the shown text, which layout it is (-1 for the full text, otherwise the width
    // it was shortened for), the text colour, the ground (0 when there is no plain ground) and the
    // pixel ratio.
    const PictureKey key{text.text(), &text == &laid.full ? -1 : laid.elidedFor, color.rgba(),
                         ground.isValid() ? ground.rgba() : 0, ratio};
    Picture *picture = m_pictures.object(key);
    // An image made in another font under the same key is drawn again.
    if (!picture || picture->font != laid.font) {
        // A 40×14 text gives a 44×18 image, which is 88×36 device pixels at ratio 2.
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
    // A grid model answers a cell's text, alignment, colours and boldness in one call, and the
    // option is read as given: the general set-up copies it and asks seven roles, each a
    // QVariant to convert.
    const auto *model = qobject_cast<const GridModel *>(index.model());
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const GridModel::CellLook look = model->look(index.row(), index.column());
    if (look.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(painter, option, index); // several lines: the style lays out
        return;
    }
    // The bold font is a copy of the option's font made only for bold cells; font refers to one of
    // the two.
    QFont boldFont;
    if (look.bold) {
        boldFont = option.font;
        boldFont.setBold(true);
    }
    const QFont &font = look.bold ? boldFont : option.font;
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group = QPalette::Normal;
    // Disabled takes precedence over inactive, so a disabled grid in an inactive window uses the
    // Disabled colours.
    if (!(option.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    // The panel, as the style's item panel fills it for a cell of text: the selection, or the
    // cell's own colour; a plain cell has none and shows the grid's ground. `ground` is what the
    // text then lies on (a picture of the text carries it when it is one plain colour).
    const QBrush background =
        look.background.isValid() ? QBrush(look.background) : option.backgroundBrush;
    QBrush ground;
    if (selected) {
        ground = option.palette.brush(group, QPalette::Highlight);
        painter->fillRect(option.rect, ground);
    } else if (background.style() != Qt::NoBrush) {
        ground = background;
        const QPointF origin = painter->brushOrigin();
        // The brush origin is moved to the cell's corner so a patterned background starts at each
        // cell, and it is restored for the cells that follow.
        painter->setBrushOrigin(option.rect.topLeft());
        painter->fillRect(option.rect, background);
        painter->setBrushOrigin(origin);
    } else if (const auto *view = qobject_cast<const QAbstractScrollArea *>(widget);
               view && view->viewport()->autoFillBackground()) {
        // A plain cell lies on the viewport's own fill, so that brush is the ground under its
        // text.
        const QWidget *viewport = view->viewport(); // filled before the cells are painted
        ground = viewport->palette().brush(viewport->backgroundRole());
    }
    // Only a solid, fully opaque colour counts as a plain ground; anything else leaves plainGround
    // invalid, and text images are then drawn on a transparent ground.
    const QColor plainGround = ground.style() == Qt::SolidPattern && ground.color().alpha() == 255
                                   ? ground.color()
                                   : QColor();
    // The text: laid out once, shortened to the cell's width if it is wider.
    LaidOutText *laid = nullptr;
    const QStaticText *shown = nullptr;
    QRect placed;
    const QColor color = selected ? option.palette.color(group, QPalette::HighlightedText)
                         : look.foreground.isValid() ? look.foreground
                                                     : option.palette.color(group, QPalette::Text);
    if (!look.text.isEmpty()) {
        // The margin is asked of the style only when the style changes, and then kept.
        if (m_marginStyle != style) {
            m_textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            m_marginStyle = style;
        }
        const QRect area = option.rect.adjusted(m_textMargin, 0, -m_textMargin, 0);
        laid = &laidOut(look.text, font);
        shown = &laid->full;
        if (laid->width > area.width()) {
            // elidedFor remembers the width the short layout was made for, so cells of the same
            // width reuse it without measuring again.
            if (laid->elidedFor != area.width()) {
                const QFontMetrics metrics(font);
                laid->elided.setText(
                    metrics.elidedText(look.text, option.textElideMode, area.width()));
                laid->elided.prepare(QTransform(), font);
                laid->elidedFor = area.width();
            }
            shown = &laid->elided;
        }
        const QSize size = shown->size().toSize();
        // The text box is no wider than the area and is aligned in it. A 30-pixel text
        // right-aligned in an area from x 4 to x 95 starts at x 66.
        placed =
            QStyle::alignedRect(option.direction, Qt::Alignment(look.alignment),
                                QSize(std::min(size.width(), area.width()), size.height()), area);
    }
    if (!(option.state & QStyle::State_HasFocus)) {
        // A cell without focus needs only its text.
        if (shown)
            drawText(painter, placed.topLeft(), option.rect, *laid, *shown, color, plainGround);
        return;
    }
    // The focus frame's place is the style's: it is given the cell as the general set-up
    // describes it.
    QStyleOptionViewItem opt = option;
    opt.index = index;
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = look.text;
    opt.displayAlignment = Qt::Alignment(look.alignment);
    if (look.foreground.isValid())
        opt.palette.setBrush(QPalette::Text, look.foreground);
    opt.backgroundBrush = background;
    if (look.bold) {
        opt.font = font;
        opt.fontMetrics = QFontMetrics(font);
    }
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    // The focus frame's option takes the cell option's common part and adds the keyboard-focus
    // flag. Its background is the highlight colour for a selected cell and the window colour
    // otherwise.
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup frameGroup =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor =
        opt.palette.color(frameGroup, selected ? QPalette::Highlight : QPalette::Window);

    // On a plain ground the whole cell is known: it is drawn once into a picture.
    if (plainGround.isValid() && option.rect.contains(focus.rect) && copiesPixels(painter)) {
        // An image is used only on a plain ground, with the frame inside the cell and a
        // pixel-exact painter. The key holds every input of the drawing: text, the text's and the
        // frame's places relative to the cell, cell size, colours, pixel ratio, palette, state,
        // direction and style.
        const QPoint origin = option.rect.topLeft();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const FocusedKey key{shown ? shown->text() : QString(),
                             placed.translated(-origin),
                             focus.rect.translated(-origin),
                             option.rect.size(),
                             color.rgba(),
                             plainGround.rgba(),
                             ratio,
                             option.palette.cacheKey(),
                             int(option.state),
                             int(option.direction),
                             style};
        Picture *picture = m_focusedCells.object(key);
        if (!picture || picture->font != font) {
            // The image is the whole cell, opaque, drawn in cell-relative coordinates by
            // translating by -origin.
            QImage image(option.rect.size() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(plainGround);
            {
                QPainter drawing(&image);
                drawing.translate(-origin);
                if (shown) {
                    drawing.setPen(color);
                    drawing.setFont(font);
                    drawing.drawStaticText(placed.topLeft(), *shown);
                }
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &drawing, widget);
            }
            picture = new Picture{font, std::move(image)};
            const qsizetype bytes = picture->image.sizeInBytes();
            if (!m_focusedCells.insert(key, picture, bytes)) // larger than the pictures' room
                picture = nullptr;
        }
        // An image that could not be kept is skipped, and the cell is drawn directly below.
        if (picture) {
            painter->drawImage(origin, picture->image);
            return;
        }
    }
    if (shown)
        drawText(painter, placed.topLeft(), option.rect, *laid, *shown, color, plainGround);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // Cells of other models and read-only cells get no editor.
    LineModel *lines = linesOf(index);
    if (!lines || lines->isCellReadOnly(index.row(), index.column()))
        return nullptr;
    // The row is made current (unless it already is) and put into edit. If either step fails, no
    // editor opens.
    const bool ready = guarded([&] {
        return (index.row() == lines->currentRow() || lines->setCurrentRow(index.row())) &&
               lines->edit();
    });
    if (!ready)
        return nullptr;
    const GridColumn &column = lines->column(index.column());
    if (!column.codes.isEmpty() || (!column.lookupKey.isEmpty() && column.lookup)) {
        auto *combo = new QComboBox(parent);
        // The first, empty entry lets the clerk clear the cell. Codes list their words in table
        // order; a lookup lists its names.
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
    // The column's own type takes precedence; Auto asks the model for the field's type.
    const ColumnType type =
        column.type != ColumnType::Auto ? column.type : lines->fieldType(column.field);
    switch (type) {
    case ColumnType::Date:
        // In this mask the day and month digits may be left blank, the year's four digits are
        // required, and underscores show empty places.
        edit->setInputMask(QStringLiteral("99/99/0000;_"));
        break;
    case ColumnType::Number:
    case ColumnType::Integer:
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        // Text fields are limited to the field's length when the model gives one above 0.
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
        // findText gives -1 for an unknown or empty text, so the empty first entry is selected.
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
    // m_committing keeps a second commit from entering while setEditText is still running.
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
        // Accepting ShortcutOverride makes Esc arrive at the editor as a key press, where the base
        // filter closes the editor.
        event->accept();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ui
