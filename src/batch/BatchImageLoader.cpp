#include "batch/BatchImageLoader.h"

#include "render/ImageFileImporter.h"

#include <QFileInfo>
#include <QUuid>

namespace lumadex {

LoadedBatchImages loadBatchImages(const QStringList& paths) {
    LoadedBatchImages loaded;
    for (const QString& path : paths) {
        std::expected<QImage, ImageImportError> image = ImageFileImporter::importImage(path);
        if (image) {
            loaded.items.push_back(BatchItem{QUuid::createUuid(), std::move(*image), {}, {}});
        } else {
            loaded.failures.append(QFileInfo(path).fileName() + QStringLiteral(": ") +
                                   message(image.error()));
        }
    }
    return loaded;
}

} // namespace lumadex
