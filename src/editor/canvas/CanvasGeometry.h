#pragma once

#include "model/BackdropSettings.h"
#include "model/CanvasState.h"
#include "model/CanvasToImageMapping.h"
#include "model/MockupSettings.h"
#include "render/CanvasRenderGeometry.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// The canvas's geometry as pure functions of the published edit: how the edit's canvas is fitted
// into the canvas area, the scale between displayed points and canvas units, where the
// screenshot lands, and the framing values (shadow, corner clip, padding) at the displayed size.
namespace canvasgeometry {

// Free margin kept on every side of the fitted canvas.
inline constexpr double kCanvasPadding = 40;
// The displayed size when the canvas has no usable size; the placeholders have the same size.
inline const QSizeF kFallbackSize{400, 300};
// The smallest fit scale: a canvas area no larger than twice the padding would give zero or a
// negative scale, and nothing may be laid out with such a size.
inline constexpr double kMinimumFitScale = 0.01;

// The displayed size of a canvas of `canvasSize` in a canvas area of `containerSize`: shrunk to
// leave the padding free, never enlarged; the fallback when the canvas size is not positive.
QSizeF fittedSize(QSizeF canvasSize, QSizeF containerSize);

// Whether the canvas area moved by strictly more than one point on either axis.
bool containerChanged(QSizeF containerSize, QSizeF lastContainerSize);

// Canvas units per displayed point: canvas width / displayed width, 1 when the displayed width
// is not positive.
double canvasUnitsPerPoint(QSizeF canvasSize, QSizeF displayedSize);

// What the canvas geometry is computed from.
struct CanvasInputs {
    QSizeF canvasSize;               // canvasState.canvasSize
    QSizeF displayedSize;            // the fitted size
    std::optional<QSizeF> imageSize; // the screenshot's size in points; none without one
    double padding = 0;              // the backdrop's padding as stored
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1;
};

// The backdrop padding read as 0 to 100, as the export reads it.
double clampedPadding(double padding);

// The geometry of the canvas as displayed; none without a screenshot or when not valid.
std::optional<CanvasRenderGeometry> renderGeometry(const CanvasInputs& inputs);

// Displayed points per canvas unit, the mean of both axes of the geometry; 1 without one.
double displayScale(const std::optional<CanvasRenderGeometry>& geometry);

// The screenshot rectangle in displayed points; the zero rectangle without a geometry.
QRectF screenshotRect(const std::optional<CanvasRenderGeometry>& geometry);

// Image space (the screenshot's points) against canvas units: the image lies at the screenshot
// rectangle times canvasUnitsPerPoint. None without a screenshot or when not valid.
std::optional<CanvasToImageMapping> canvasToImageMapping(const CanvasInputs& inputs);

// The same relation read the other way, as the annotation engine takes it: the whole canvas of
// `canvasSize` units and where it lies in the screenshot's points (the engine keeps blur regions
// in screenshot points and carries canvas rectangles into them with it).
CanvasToImageMapping canvasInScreenshot(const CanvasToImageMapping& screenshotOnCanvas,
                                        QSizeF canvasSize);

// The backdrop padding in displayed points: the geometry's horizontal scaled padding, else the
// padding read as 0 to 100 (negative or not a number as 0) divided by canvasUnitsPerPoint.
double displayedBackdropPadding(const CanvasInputs& inputs);

// The mockup shadow at the displayed size.
QColor screenshotShadowColor(const MockupSettings& mockup);
double screenshotShadowRadius(const MockupSettings& mockup, double displayScale);
QPointF screenshotShadowOffset(const MockupSettings& mockup, double displayScale);

// The clip radius of an unframed screenshot: max(0, min(r, 48) - 4) times the display scale.
double screenshotClipRadius(double cornerRadius, double displayScale);

// The transform the canvas shows: the stored one, or the identity when any of its numbers is
// not finite (a damaged stored edit must not make the content vanish or the view misbehave).
ImageTransform displayedTransform(const ImageTransform& stored);

} // namespace canvasgeometry
} // namespace lumadex
