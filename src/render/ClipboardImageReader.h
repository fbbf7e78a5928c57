#pragma once

#include <QImage>
#include <QString>
#include <expected>

class QMimeData;

namespace lumadex {

enum class ClipboardImageError { noImage };

// "No Image in Clipboard": the alert's title; message() is its informative text.
QString title(ClipboardImageError error);
QString message(ClipboardImageError error);

// Takes an image from clipboard contents: image data, or else the first URL when it names a
// local image file. A remote URL is never fetched, and text is never read as an address.
class ClipboardImageReader {
public:
    static std::expected<QImage, ClipboardImageError> imageFromMimeData(const QMimeData* data);
};

} // namespace lumadex
