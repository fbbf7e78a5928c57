#include "editor/watermark/WatermarkPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <deque>
#include <mutex>
#include <utility>

namespace lumadex {
namespace {

constexpr std::size_t keptPictures = 4;

QImage decode(const QByteArray& imageData) {
    QBuffer buffer;
    buffer.setData(imageData);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct PictureCache {
    std::mutex mutex;
    std::deque<std::pair<QByteArray, QImage>> entries; // most recent first
};

PictureCache& cache() {
    static PictureCache instance;
    return instance;
}

} // namespace

QImage decodedWatermarkPicture(const QByteArray& imageData) {
    PictureCache& pictures = cache();
    {
        std::lock_guard lock(pictures.mutex);
        for (const auto& [bytes, image] : pictures.entries) {
            if (bytes == imageData) {
                return image;
            }
        }
    }
    // Decoded outside the lock; two threads meeting the same new bytes both decode them once.
    QImage image = decode(imageData);
    std::lock_guard lock(pictures.mutex);
    pictures.entries.emplace_front(imageData, image);
    if (pictures.entries.size() > keptPictures) {
        pictures.entries.pop_back();
    }
    return image;
}

} // namespace lumadex
