#pragma once

#include "report/font.h"
#include "report/pagesetup.h"
#include "report/units.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace report {

// One line of text at its place. Its characters live in the page's text buffer, so a page of
// many small runs costs one string plus 24 bytes per run.
struct TextRun
{
    Unit x = 0;
    Unit y = 0;     // top of the line
    Unit width = 0; // measured width
    quint32 offset = 0;
    quint16 length = 0;
    quint16 height = 0; // line height
    quint16 style = 0;  // index into Document::styles()
};

struct LineItem
{
    QPoint from;
    QPoint to;
    Unit width = 2;
};

struct RectItem
{
    QRect rect;
    QRgb fill = 0;   // fully transparent: no background
    Unit border = 0; // 0: no border
};

struct PictureItem
{
    QRect rect;
    quint32 image = 0; // index into Document::images()
};

// A laid-out page: positions in units (0.1 mm) from the paper's top left corner.
struct Page
{
    PageSetup setup;
    QString text;
    std::vector<TextRun> runs;
    std::vector<RectItem> rects;
    std::vector<PictureItem> pictures;
    std::vector<LineItem> lines;

    QStringView runText(const TextRun &run) const
    {
        return QStringView(text).mid(run.offset, run.length);
    }
};

// The device-independent result of laying reports out: what preview, printer and PDF paint.
class Document
{
public:
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    int pageCount() const { return int(m_pages.size()); }
    const Page &page(int index) const { return m_pages.at(index); }

    const std::vector<Font> &styles() const { return m_styles; }
    const std::vector<QImage> &images() const { return m_images; }

    // The texts of a page in reading order (top to bottom, then left to right).
    QStringList texts(int page) const;
    // A page as lines of text: runs side by side joined by one blank.
    QString pageText(int page) const;
    // Every page's text, pages separated by a form feed.
    QString text() const;

    // Bytes held by the laid-out pages (for checks of memory use).
    qsizetype memoryUse() const;

    // Building (the layout engine).
    Page &addPage(const PageSetup &setup);
    Page &page(int index) { return m_pages.at(index); }
    quint16 styleIndex(const Font &font);
    quint32 imageIndex(const QImage &image);

private:
    std::vector<std::vector<int>> readingLines(int page) const;

    QString m_title;
    std::vector<Page> m_pages;
    std::vector<Font> m_styles;
    std::vector<QImage> m_images;
};

} // namespace report
