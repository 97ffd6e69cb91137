#pragma once

#include <QImage>
#include <QLabel>

namespace ui {

class RecordLink;
class RecordSource;

// A picture bound to a binary blob (the institution's logo). It shows the stored picture
// scaled into the box; a blob that is no readable picture shows as empty. loadFromFile() puts
// the record into edit and stores the file as a bitmap (icons and other formats are converted,
// so that everything that reads the blob reads a bitmap); clearPicture() empties the field.
// Posting the record is the caller's business.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void bind(RecordSource *source, const QString &field);

    // False (after a message) when the file cannot be read as a picture; nothing changes then.
    bool loadFromFile(const QString &path);
    void clearPicture();
    QImage image() const { return m_image; }

    // The picture-open dialog of the cards (bitmaps and icons); empty when cancelled.
    static QString choosePictureFile(QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void read();
    void showImage();

    RecordLink *m_link;
    QImage m_image;
};

// A stored picture as an image; a null image for an empty or unreadable blob.
QImage imageFromBlob(const QByteArray &blob);
// An image as the bitmap bytes stored in a blob.
QByteArray bitmapBlob(const QImage &image);

} // namespace ui
