#pragma once

#include <QCache>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace ui {

// Cell editors of an editable grid (LineModel): a line edit limited to the column's width, a
// date box with the date mask, a number box that shows the column's edit mask, a list of words
// for a code column and of names for a lookup column. What is typed goes through
// LineModel::setEditText(), so a refused value shows its message and the cell keeps the old
// value. Opening an editor puts the line into edit (a before-edit rule may refuse).
//
// It also paints the cells. A grid cell is one line of plain text, so instead of the style's
// general item painting (which lays each text out two or three times per paint) it fills the
// cell's panel as the style's item panel does (selection, or the cell's colour), draws the
// style's focus frame, and draws the text laid out once and kept (QStaticText, by text and
// font) with the style's text margin read once. Text of several lines, and models other than
// a GridModel, are painted by the style as before.
//
// A text painted a second time (the same rows shown again after a filter or a search went back
// to them) is drawn from a picture of it made then: copying its pixels costs a fraction of
// drawing its glyphs again. On a plain ground (the grid's own, the selection's, a cell's
// colour) the picture carries the ground and is copied without blending. Rows shown once
// (scrolling through a long list) never pay for a picture. The pictures are kept up to a fixed
// number of bytes.
//
// The focused cell's frame is an antialiased outline that costs the style more than all the
// other cells' texts together, and it is painted again at every repaint of the grid. On a plain
// ground the focused cell, ground, text and frame, is kept as one picture and copied while it
// looks the same.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Whether texts painted again are copied from their pictures (on by default).
    void setPicturesUsed(bool used) { m_picturesUsed = used; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // A text laid out for one font, and its form shortened to fit a width.
    struct LaidOutText
    {
        QFont font;
        QStaticText full;
        qreal width = 0;
        int elidedFor = -1; // the width `elided` fits; -1: none yet
        QStaticText elided;
        bool paintedOnce = false; // drawn glyph by glyph once: a picture the next time
    };
    LaidOutText &laidOut(const QString &text, const QFont &font) const;
    // A text's picture: the text drawn in one colour on its plain ground or a transparent one.
    struct Picture
    {
        QFont font;
        QImage image;
    };
    struct PictureKey
    {
        QString text;
        int elidedFor; // -1: the whole text
        QRgb color;
        QRgb ground; // 0: transparent
        qreal ratio; // the device's pixel ratio
        bool operator==(const PictureKey &) const = default;
        friend size_t qHash(const PictureKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.elidedFor, key.color, key.ground, key.ratio);
        }
    };
    // What the focused cell's picture was made of.
    struct FocusedKey
    {
        QString text; // as shown (shortened or whole)
        QRect placed; // where the text lies
        QRect frame;  // the style's focus frame; both inside the cell, at its origin
        QSize cell;
        QRgb color;
        QRgb ground;
        qreal ratio;
        qint64 palette; // the cell's palette, by its cache key
        int state;
        int direction;
        const QStyle *style;
        bool operator==(const FocusedKey &) const = default;
        friend size_t qHash(const FocusedKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.placed, key.frame, key.cell, key.color,
                              key.ground, key.ratio, key.palette, key.state);
        }
    };
    // Whether the painter moves by whole pixels and draws plainly: a picture is then copied
    // pixel for pixel.
    bool copiesPixels(QPainter *painter) const;
    // Draws the text at `at` in `color`, inside `cell`, on `ground` (invalid: not one plain
    // colour).
    void drawText(QPainter *painter, const QPoint &at, const QRect &cell, LaidOutText &laid,
                  const QStaticText &text, const QColor &color, const QColor &ground) const;

    bool m_picturesUsed = true;
    mutable bool m_committing = false; // a change handler may open a dialog while we commit
    mutable QCache<QString, LaidOutText> m_texts{4000};
    mutable QCache<PictureKey, Picture> m_pictures{8 * 1024 * 1024}; // cost: bytes
    mutable QCache<FocusedKey, Picture> m_focusedCells{1024 * 1024}; // cost: bytes
    mutable int m_textMargin = -1; // the style's margin left and right of a cell's text
    mutable const QStyle *m_marginStyle = nullptr;
};

} // namespace ui
