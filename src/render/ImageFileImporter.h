#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <expected>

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
    // The name filters of the open panel: images in general, then PNG, JPEG, GIF, BMP, TIFF.
    static QStringList openPanelNameFilters();
};

} // namespace lumadex
