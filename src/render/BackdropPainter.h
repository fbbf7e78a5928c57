#pragma once

#include "model/BackdropSettings.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QThreadPool>
#include <cstdint>
#include <optional>

namespace lumadex {

// Paints the backdrop layer of a styled screenshot: the base fill of its type (nothing, a solid
// colour, a gradient or a picture), the pattern, and a light overlay placed under the
// screenshot. Lengths are in editor-canvas points times `scale` (output pixels per point).
namespace backdrop {

// No pattern draws more lines, circles or dots than this, whatever the canvas and scale: a
// stored document with an absurd size must not keep the renderer busy for ever.
inline constexpr std::int64_t kMaxPatternElements = 20000;

// A new bitmap of `size` (rounded to whole pixels) with the backdrop painted over it; nothing
// when the bitmap cannot be made. The picture blur runs synchronously on `queue`.
std::optional<QImage> renderBackdrop(const BackdropSettings& settings, QSizeF size, double scale,
                                     QThreadPool& queue);

// Paints base fill, pattern and underlay into `rect` of the image.
void drawBackdrop(QImage& image, const BackdropSettings& settings, const QRectF& rect, double scale,
                  QThreadPool& queue);

// The gradient fill at `opacity` (already 0 to 1); false when the settings name no usable
// gradient (fewer than two custom colours and no known preset).
bool drawGradient(QImage& image, const BackdropSettings& settings, const QRectF& rect,
                  double opacity);

// The picture fill, placed by its scale-fit mode, blurred and faded; grey when there is no
// picture or it cannot be decoded.
void drawImageBackdrop(QImage& image, const BackdropSettings& settings, const QRectF& rect,
                       double scale, QThreadPool& queue);

// Where a picture of aspect ratio `aspect` (width / height) is drawn over `rect`.
QRectF imagePlacement(ImageScaleFit fit, double aspect, const QRectF& rect);

// The pattern painters; `painter` draws on the backdrop bitmap.
void drawPattern(QPainter& painter, const PatternSettings& pattern, const QRectF& rect,
                 double scale);
double patternLineWidth(double thickness, double scale);
void drawNoisePattern(QPainter& painter, const QColor& color, const QRectF& rect, double scale,
                      double intensity);

} // namespace backdrop
} // namespace lumadex
