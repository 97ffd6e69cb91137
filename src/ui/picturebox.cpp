/*
 * A label that shows an image stored as encoded bytes. When bound, the picture lives in the
 * record: loadFromFile() and clearPicture() write a BMP blob or null through the RecordLink, and
 * read(), the link's callback, decodes the field into m_image. When unbound, they set m_image
 * directly. showImage() scales m_image to the label after every change and resize.
 */
#include "ui/picturebox.h"

#include "ui/messages.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>
#include <QPixmap>

namespace ui {

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent), m_link(new RecordLink(
                          this, [this] { read(); }, [] { return true; }))
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(16, 16);
}

void PictureBox::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
}

bool PictureBox::loadFromFile(const QString &path)
{
    QImageReader reader(path);
    // The format is judged from the bytes, not from the extension, so a file with a wrong
    // extension still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        messages().warning(QStringLiteral("Resim dosyası okunamadı:\r%1").arg(path));
        return false;
    }
    // When bound, m_image is left alone here; the shown picture changes only when read() runs.
    if (m_link->isBound()) {
        m_link->beginEdit();
        // Whatever the file's format, the field receives BMP bytes; the result of the write is
        // returned.
        return m_link->write(bitmapBlob(image));
    }
    m_image = image;
    showImage();
    return true;
}

void PictureBox::clearPicture()
{
    if (m_link->isBound()) {
        m_link->beginEdit();
        m_link->write(QVariant());
        return;
    }
    m_image = QImage();
    showImage();
}

QString PictureBox::choosePictureFile(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Resim Seç"), QString(),
                                        QStringLiteral("Resimler (*.bmp *.ico);;Tüm Dosyalar (*)"));
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The image is rescaled from the kept m_image each time, so repeated shrinking and growing
    // never compounds the loss of earlier scalings.
    showImage();
}

void PictureBox::read()
{
    // A null or empty field yields an empty byte array, and so an empty box.
    m_image = imageFromBlob(m_link->value().toByteArray());
    showImage();
}

void PictureBox::showImage()
{
    if (m_image.isNull()) {
        clear();
        return;
    }
    // KeepAspectRatio fits the whole image into the label: a 200×100 image in a 100×100 label
    // becomes 100×50.
    setPixmap(
        QPixmap::fromImage(m_image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage imageFromBlob(const QByteArray &blob)
{
    if (blob.isEmpty())
        return {};
    QImage image;
    // Bytes that cannot be decoded also give a null image, which shows as an empty box.
    if (!image.loadFromData(blob))
        return {};
    return image;
}

QByteArray bitmapBlob(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer is opened write-only over bytes, so save() fills bytes with the encoded BMP.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace ui
