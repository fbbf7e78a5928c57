#pragma once

#include "model/AnyAnnotation.h"
#include "render/CanvasRenderGeometry.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// Burns annotations into a rendered picture. Annotation geometry is in editor-canvas points
// (top-left origin); the geometry maps it to output pixels: points by (sx, sy), lengths by
// s = (sx + sy) / 2, or all by 1 when the geometry is not valid.
namespace annotations {

struct Scales {
    double sx = 1;
    double sy = 1;
    double s = 1;
    QPointF map(QPointF p) const { return {p.x() * sx, p.y() * sy}; }
};
Scales scalesOf(const CanvasRenderGeometry& geometry);

// A new bitmap of `size` (whole pixels) with the picture drawn to fill it and every annotation
// over it in list order; nothing when the bitmap cannot be made.
std::optional<QImage> renderAnnotations(const QImage& image,
                                        const std::vector<AnyAnnotation>& annotations,
                                        const CanvasRenderGeometry& geometry, QSizeF size);

// Paints the list; blur regions are skipped (they are applied before this stage).
void drawAnnotations(QPainter& painter, const std::vector<AnyAnnotation>& annotations,
                     const CanvasRenderGeometry& geometry);
// Paints one annotation of the list as drawAnnotations does.
void drawAnnotation(QPainter& painter, const AnyAnnotation& annotation, const Scales& k);

void drawArrow(QPainter& painter, const ArrowAnnotation& arrow, const Scales& k);
void drawRectangle(QPainter& painter, const RectangleAnnotation& rect, const Scales& k);
void drawCircle(QPainter& painter, const CircleAnnotation& circle, const Scales& k);
void drawBrush(QPainter& painter, const BrushAnnotation& brush, const Scales& k);

// The colour with its alpha replaced (not multiplied).
QColor withAlpha(const CodableColor& color, double alpha);

// Where a stage's new bitmap of a size comes from (makeRenderBitmap by default); the stage
// writes every pixel of it.
using BitmapSource = std::function<std::optional<QImage>(QSize)>;

// The image turned by `degrees` (clockwise as seen) on a canvas just large enough, taken from
// `bitmaps`; the image itself when the angle is a whole number of turns; nothing when the
// bitmap cannot be made.
std::optional<QImage> rotateImage(const QImage& image, double degrees,
                                  const BitmapSource& bitmaps = {});
// The canvas size of an image of `size` turned by `radians`: sides within 1e-4 of a whole
// number snap to it, others round up.
QSize rotatedSize(QSizeF size, double radians);

} // namespace annotations
} // namespace lumadex
