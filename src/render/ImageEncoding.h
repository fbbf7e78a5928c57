#pragma once

// The way out of the renderer: PNG, JPEG and WebP bytes, files written all or nothing, and the
// clipboard. Everything here is synchronous and keeps no state; the clipboard functions belong
// on the GUI thread, the rest may run on any thread.

#include "model/ExportFormat.h"
#include "model/Picture.h"
#include "render/ExportError.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <expected>

namespace lumadex {

// JPEG is always written at quality 90 (0.9 on a 0-to-1 scale); no setting changes it.
inline constexpr int kJpegQuality = 90;

// PNG without extra properties.
std::expected<QByteArray, ExportError> encodePng(const QImage& image);
// Baseline JPEG at kJpegQuality; transparency is dropped.
std::expected<QByteArray, ExportError> encodeJpeg(const QImage& image);
// Lossless-mode WebP with near-lossless preprocessing (level 90), method 6, graph hint, several
// threads; colours unpremultiplied as unpremultiplyRgba does. Images wider or higher than
// ExportError::webpMaxDimension are refused with webpDimensionsTooLarge.
std::expected<QByteArray, ExportError> encodeWebP(const QImage& image);
std::expected<QByteArray, ExportError> encode(const QImage& image, ExportFormat format);

// Undoes premultiplied alpha in a buffer of R, G, B, A bytes, in place: alpha 0 and 255 stay as
// they are, else each colour c becomes min(255, (c * 255 + a / 2) / a) in integers.
void unpremultiplyRgba(uchar* rgba, qsizetype pixelCount);

// Writes the bytes to `path` all or nothing: a failed write leaves any file already there as it
// was and reports fileWriteFailed with the path.
std::expected<void, ExportError> writeFile(const QByteArray& bytes, const QString& path);

// Encodes the picture's pixels (its pixel size sets the file's) and writes them to `path`.
// Nothing is written when encoding fails.
std::expected<void, ExportError> exportImage(const QImage& image, const QString& path,
                                             ExportFormat format);

// Puts the image on the clipboard in one call, replacing what was there, and reads it back: a
// write the clipboard did not take is clipboardFailed, never a silent success.
std::expected<void, ExportError> copyToClipboard(const QImage& image);

// Pixels per point of a picture, at least 1: the larger of the two axes' ratios, point sizes
// below 1 counting as 1.
double pixelScale(const Picture& picture);

} // namespace lumadex
