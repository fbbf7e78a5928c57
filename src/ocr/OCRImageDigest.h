#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace lumadex {

// The content key of an image: SHA-256 over its width, height and pixels in one fixed format, as
// 64 lower-case hex digits. The digest is remembered per QImage::cacheKey(), which changes
// whenever the pixels may have, so scanning the same image again costs no hashing.
class OCRImageDigest {
public:
    // Nothing for an image without pixels.
    std::optional<QString> digest(const QImage& image);

private:
    static constexpr int rememberedImages = 64;

    QMutex mutex_;
    QHash<qint64, QString> byCacheKey_;
};

} // namespace lumadex
