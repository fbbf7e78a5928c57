#pragma once

#include <QImage>
#include <QString>
#include <expected>
#include <optional>

namespace lumadex {

// The three images of a history record, the only file names a record folder is read by.
enum class HistoryImageFile { original, rendered, thumbnail };
QString fileName(HistoryImageFile file);

namespace historyimages {

// The longest side of a thumbnail, in points.
inline constexpr double thumbnailMaxDimension = 400;

// Writes the image as PNG, replacing the file whole or not at all (QSaveFile). The error is
// the system's reason, "No space left on device" and the like.
std::expected<void, QString> writePNG(const QImage& image, const QString& path);

// The image reduced so that its longer side is 400 points; an image that already fits, or is
// empty, is returned as it is.
QImage makeThumbnail(const QImage& image);

} // namespace historyimages

} // namespace lumadex
