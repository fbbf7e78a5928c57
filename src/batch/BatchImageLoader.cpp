#include "batch/BatchImageLoader.h"

#include "render/ImageFileImporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

namespace lumadex {

namespace {

constexpr QSizeF thumbnailBounds(80, 80);

} // namespace

std::expected<BatchItem, BatchProcessorError> loadBatchImage(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return std::unexpected(BatchProcessorError::invalidImage(path));
    }
    std::expected<QImage, ImageImportError> image = ImageFileImporter::importImage(path);
    if (!image) {
        const bool undecodable = image.error() == ImageImportError::notAnImage ||
                                 image.error() == ImageImportError::damagedImage;
        return std::unexpected(BatchProcessorError::imageLoadFailed(
            path, undecodable
                      ? QCoreApplication::translate("BatchImageLoader", "Unable to load image data")
                      : message(image.error())));
    }
    BatchItem item;
    item.id = QUuid::createUuid();
    item.originalURL = path;
    item.thumbnail = makeBatchThumbnail(*image, thumbnailBounds);
    item.image = std::move(*image);
    return item;
}

LoadedBatchImages loadBatchImages(const QStringList& paths) {
    LoadedBatchImages loaded;
    for (const QString& path : paths) {
        if (auto item = loadBatchImage(path)) {
            loaded.items.push_back(std::move(*item));
        } else {
            loaded.failures.push_back(item.error());
        }
    }
    return loaded;
}

} // namespace lumadex
