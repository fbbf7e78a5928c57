#pragma once

#include "model/ExportFormat.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <cstdint>

namespace lumadex {

// What the export options sheet tells before anything is written: the pixel density of the
// screenshot, the pixel size of the result and an estimate of the file's size.

// Pixels per point of a bitmap shown at `points`: the larger of the two axes, never below 1; 1
// without pixels.
double exportPixelDensity(const QImage& pixels, QSizeF points);
// The screenshot's own density (its point size is its device-independent size).
double exportPixelDensity(const QImage& screenshot);
// The canvas at that density, each side truncated.
QSize exportPixelSize(QSizeF canvasSize, double density);
// Bytes per pixel by format (PNG 3.0, JPEG 0.5, WebP 0.6) times the unrounded pixel count,
// truncated.
std::int64_t estimatedExportBytes(QSizeF canvasSize, double density, ExportFormat format);
// "1600 × 1200".
QString exportPixelSizeText(QSize pixels);
// The count in decimal units ("5.8 MB").
QString formattedFileSize(std::int64_t bytes);

} // namespace lumadex
