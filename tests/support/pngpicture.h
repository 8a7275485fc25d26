#pragma once
// A plain picture as a stored protocol or chart holds it: PNG bytes.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tork::test {

inline QByteArray pngPicture(int width, int height, const QColor& colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

}  // namespace tork::test
