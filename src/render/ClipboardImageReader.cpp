#include "render/ClipboardImageReader.h"

#include "render/ImageFileImporter.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

namespace lumadex {

QString title(ClipboardImageError) {
    return QCoreApplication::translate("ClipboardImageReader", "No Image in Clipboard");
}

QString message(ClipboardImageError) {
    return QCoreApplication::translate(
        "ClipboardImageReader", "Please copy an image to the clipboard first, then try again.");
}

std::expected<QImage, ClipboardImageError>
ClipboardImageReader::imageFromMimeData(const QMimeData* data) {
    if (data == nullptr) {
        return std::unexpected(ClipboardImageError::noImage);
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull()) {
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            if (auto image = ImageFileImporter::importImage(urls.first().toLocalFile())) {
                return *image;
            }
        }
    }
    return std::unexpected(ClipboardImageError::noImage);
}

} // namespace lumadex
