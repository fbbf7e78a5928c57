#include "render/ClipboardImageReader.h"

#include "render/ImageFileImporter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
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

namespace {

// The clipboard's image, decoded from its own bytes under the importer's memory limit where it
// offers encoded ones (an image another program copied); an image already decoded in this
// process is only checked and converted.
std::optional<QImage> decodedClipboardImage(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/"))) {
            continue;
        }
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        auto image = ImageFileImporter::decode(reader);
        if (image) {
            return std::move(*image);
        }
        if (image.error() == ImageImportError::tooLarge) {
            return std::nullopt;
        }
    }
    if (auto image = ImageFileImporter::fittedImage(qvariant_cast<QImage>(data.imageData()))) {
        return std::move(*image);
    }
    return std::nullopt;
}

} // namespace

std::expected<QImage, ClipboardImageError>
ClipboardImageReader::imageFromMimeData(const QMimeData* data) {
    if (data == nullptr) {
        return std::unexpected(ClipboardImageError::noImage);
    }
    if (data->hasImage()) {
        if (auto image = decodedClipboardImage(*data)) {
            return *image;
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
