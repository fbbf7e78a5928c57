#include "render/ImageFileImporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace lumadex {

QString message(ImageImportError error) {
    switch (error) {
    case ImageImportError::fileNotReadable:
        return QCoreApplication::translate("ImageFileImporter", "The file could not be read.");
    case ImageImportError::notAnImage:
        return QCoreApplication::translate("ImageFileImporter",
                                           "The file is not an image that Lumadex can open.");
    case ImageImportError::tooLarge:
        return QCoreApplication::translate("ImageFileImporter", "The image is too large to open.");
    case ImageImportError::damagedImage:
        return QCoreApplication::translate("ImageFileImporter",
                                           "The image file is damaged and could not be decoded.");
    }
    return {};
}

namespace {

bool fitsLimit(QSize size, int limitMegabytes, int bytesPerPixel = 4) {
    return qint64(size.width()) * size.height() * bytesPerPixel <=
           qint64(limitMegabytes) * 1024 * 1024;
}

// What decoding costs a pixel: Qt's GIF decoder keeps a full-size backing store beside the
// frame it returns, so a GIF takes twice what the image itself holds.
int decodingBytesPerPixel(const QImageReader& reader) {
    return reader.format() == "gif" ? 8 : 4;
}

} // namespace

std::expected<QImage, ImageImportError> ImageFileImporter::importImage(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        return std::unexpected(ImageImportError::fileNotReadable);
    }
    QImageReader reader(path);
    return decode(reader);
}

std::expected<QImage, ImageImportError> ImageFileImporter::decode(QImageReader& reader,
                                                                  int limitMegabytes) {
    reader.setAllocationLimit(limitMegabytes);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return std::unexpected(reader.error() == QImageReader::FileNotFoundError ||
                                       reader.error() == QImageReader::DeviceError
                                   ? ImageImportError::fileNotReadable
                                   : ImageImportError::notAnImage);
    }
    // Refuse before decoding when the header already names a size beyond the limit.
    const QSize size = reader.size();
    if (size.isValid() && !fitsLimit(size, limitMegabytes, decodingBytesPerPixel(reader))) {
        return std::unexpected(ImageImportError::tooLarge);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::unexpected(ImageImportError::damagedImage);
    }
    return fittedImage(std::move(image), limitMegabytes);
}

std::expected<QImage, ImageImportError> ImageFileImporter::fittedImage(QImage image,
                                                                       int limitMegabytes) {
    // A header may announce no size (or another one): the decoded image is checked too, at the
    // four bytes a pixel it takes once converted.
    if (!fitsLimit(image.size(), limitMegabytes)) {
        return std::unexpected(ImageImportError::tooLarge);
    }
    // In place where the depth allows, so that the decoded image is not copied whole.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return std::unexpected(ImageImportError::tooLarge);
    }
    return image;
}

QStringList ImageFileImporter::openPanelNameFilters() {
    return {
        QCoreApplication::translate("ImageFileImporter", "Images (%1)")
            .arg(QStringLiteral("*.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff *.webp *.heic")),
        QCoreApplication::translate("ImageFileImporter", "PNG images (*.png)"),
        QCoreApplication::translate("ImageFileImporter", "JPEG images (*.jpg *.jpeg)"),
        QCoreApplication::translate("ImageFileImporter", "GIF images (*.gif)"),
        QCoreApplication::translate("ImageFileImporter", "BMP images (*.bmp)"),
        QCoreApplication::translate("ImageFileImporter", "TIFF images (*.tif *.tiff)"),
    };
}

} // namespace lumadex
