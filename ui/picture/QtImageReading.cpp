#include "ui/picture/QtImageReading.h"

#include "ui/picture/PictureErrors.h"

#include <QBuffer>
#include <QImageReader>

std::vector<QImage> readImagesWithQt(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Qt's own limit (128 MB) is below ours: a picture we let through must not
    // be called damaged for its size alone.
    reader.setAllocationLimit(int(pictureMemoryLimit >> 20));
    std::vector<QImage> images;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        QImage image;
        if ((i > 0 && !reader.jumpToImage(i)) || !reader.read(&image))
            return {};
        images.push_back(image);
    }
    return images;
}
