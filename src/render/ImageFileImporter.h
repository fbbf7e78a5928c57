#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <expected>

class QImageReader;

namespace lumadex {

enum class ImageImportError { fileNotReadable, notAnImage, tooLarge, damagedImage };

QString message(ImageImportError error);

// Decodes an image file chosen by the user (import, or a local file on the clipboard). The
// decoder may allocate at most allocationLimitMegabytes, so a small file that claims a huge
// image cannot exhaust memory.
class ImageFileImporter {
public:
    static constexpr int allocationLimitMegabytes = 256;

    static std::expected<QImage, ImageImportError> importImage(const QString& path);
    // Decodes what the reader holds under the limit: refused when the header or the decoded
    // image is larger, converted to premultiplied ARGB32 in place.
    static std::expected<QImage, ImageImportError>
    decode(QImageReader& reader, int limitMegabytes = allocationLimitMegabytes);
    // An image already decoded (by the clipboard), under the same limit and conversion.
    static std::expected<QImage, ImageImportError>
    fittedImage(QImage image, int limitMegabytes = allocationLimitMegabytes);
    // The name filters of the open panel: images in general, then PNG, JPEG, GIF, BMP, TIFF.
    static QStringList openPanelNameFilters();
};

} // namespace lumadex
