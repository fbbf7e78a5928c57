#pragma once

#include "model/EditorState.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// Where the eyedropper reads and where it shows its magnifier, with no widget: the overlay's
// rules as plain functions over view, canvas and image spaces.
namespace eyedropper {

// The canvas as the overlay sees it: its transform, the content size before the transform and
// the screenshot's rectangle in that content.
struct CanvasLayout {
    CanvasTransform transform;
    QSizeF canvasSize;
    QRectF screenshotRectInCanvas;
};

// The canvas point under a view point (top-left origin): the inverse of the canvas's pan,
// rotation and zoom about the view's centre. Nothing for an empty canvas or a scale <= 0.
std::optional<QPointF> canvasPoint(QPointF viewPoint, QSizeF viewSize, const CanvasLayout& layout);

// The screenshot image's point (in image points, bottom-left origin, y upwards) under a view
// point; nothing outside the screenshot's rectangle (its right and bottom edges excluded) or for
// an empty layout. The image point stays strictly inside the image.
std::optional<QPointF> imagePoint(QPointF viewPoint, QSizeF viewSize, const CanvasLayout& layout,
                                  QSizeF imagePointSize);

// The magnifier: its lens diameter, its gap to the pointer, the height it takes with its colour
// label below the lens, and the margin it keeps from the view's edges.
inline constexpr double magnifierDiameter = 100;
inline constexpr double magnifierOffset = 20;
inline constexpr double magnifierLabelHeight = 30;
inline constexpr double magnifierEdgeMargin = 10;

// The magnifier's centre: right of and above the pointer, flipped to the left or below when it
// would leave the view, and back when the flip leaves it too.
QPointF magnifierCentre(QPointF pointer, QSizeF viewSize, double diameter = magnifierDiameter,
                        double offset = magnifierOffset);

} // namespace eyedropper

} // namespace lumadex
