#include "history/HistoryImageFiles.h"

#include "history/WholeFileWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lumadex {

namespace historyimages {

QString recordDirectory(const QString& historyDirectory, const QUuid& id) {
    return historyDirectory + u'/' + id.toString(QUuid::WithoutBraces).toUpper();
}

std::expected<QByteArray, QString> encodePNG(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt's PNG quality 80 is zlib's fastest level: a few times quicker than the default on a
    // screenshot, for files about a fifth larger.
    if (image.isNull() || !image.save(&buffer, "PNG", 80)) {
        return std::unexpected(QCoreApplication::translate("ScreenshotHistoryService",
                                                           "Failed to convert image to PNG"));
    }
    return bytes;
}

std::expected<void, QString> writePNG(const QImage& image, const QString& path) {
    const auto bytes = encodePNG(image);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return writeWholeFile(path, *bytes);
}

QImage makeThumbnail(const QImage& image) {
    const QSizeF size = image.deviceIndependentSize();
    if (!(size.width() > 0) || !(size.height() > 0)) {
        return image;
    }
    const double scale = thumbnailMaxDimension / std::max(size.width(), size.height());
    if (scale >= 1) {
        return image;
    }
    const double ratio = image.devicePixelRatio();
    const QSize pixels(std::max(1, int(std::lround(size.width() * scale * ratio))),
                       std::max(1, int(std::lround(size.height() * scale * ratio))));
    QImage thumbnail = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    thumbnail.setDevicePixelRatio(ratio);
    return thumbnail;
}

} // namespace historyimages

} // namespace lumadex
