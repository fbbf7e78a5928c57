#include "ocr/OCRImageDigest.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace lumadex {

std::optional<QString> OCRImageDigest::digest(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    {
        QMutexLocker lock(&mutex_);
        if (const auto known = byCacheKey_.constFind(image.cacheKey());
            known != byCacheKey_.cend()) {
            return *known;
        }
    }
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const quint32 size[2] = {qToLittleEndian(quint32(pixels.width())),
                             qToLittleEndian(quint32(pixels.height()))};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    const auto rowBytes = static_cast<qsizetype>(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes));
    }
    const QString key = QString::fromLatin1(hash.result().toHex());
    QMutexLocker lock(&mutex_);
    if (byCacheKey_.size() >= rememberedImages) {
        byCacheKey_.clear();
    }
    byCacheKey_.insert(image.cacheKey(), key);
    return key;
}

} // namespace lumadex
