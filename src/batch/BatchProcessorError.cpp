#include "batch/BatchProcessorError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lumadex {

QString BatchProcessorError::message() const {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("BatchProcessorError", text);
    };
    const QString fileName = QFileInfo(path).fileName();
    switch (code) {
    case Code::invalidImage:
        return tr("Invalid image: %1").arg(fileName);
    case Code::exportFailed:
        return tr("Export failed for %1: %2").arg(fileName, reason);
    case Code::indexOutOfBounds:
        return tr("Index %1 is out of bounds").arg(index);
    case Code::directoryNotWritable:
        return tr("Cannot write to directory: %1").arg(path);
    case Code::imageLoadFailed:
        return tr("Failed to load image %1: %2").arg(fileName, reason);
    case Code::invalidOutputPath:
        return tr("Generated output path is invalid: %1").arg(path);
    case Code::cancelled:
        return tr("Batch export was cancelled");
    case Code::noImagesInQueue:
        return tr("No images in queue to export");
    }
    return {};
}

} // namespace lumadex
