#pragma once

#include "editor/core/ScreenshotHistoryServiceProtocol.h"

#include <QImage>
#include <QString>
#include <QUuid>
#include <expected>
#include <optional>

namespace lumadex {

namespace historyimages {

// A record's folder in the history folder. Only the canonical text of a parsed UUID ever names
// a folder.
QString recordDirectory(const QString& historyDirectory, const QUuid& id);

// The longest side of a thumbnail, in points.
inline constexpr double thumbnailMaxDimension = 400;

// The image as PNG data; the error when it cannot be encoded.
std::expected<QByteArray, QString> encodePNG(const QImage& image);

// Writes the image as PNG, replacing the file whole or not at all. The error is
// the system's reason, "No space left on device" and the like.
std::expected<void, QString> writePNG(const QImage& image, const QString& path);

// The image reduced so that its longer side is 400 points; an image that already fits, or is
// empty, is returned as it is.
QImage makeThumbnail(const QImage& image);

} // namespace historyimages

} // namespace lumadex
