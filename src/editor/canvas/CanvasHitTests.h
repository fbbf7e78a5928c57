#pragma once

#include "model/AnyAnnotation.h"
#include "model/CanvasToImageMapping.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// The canvas's geometric questions about annotations, as pure functions: where the handles of a
// selected annotation lie, whether a press hits one of them or an annotation's click area, and
// how far a drag moves an annotation in its own space. Points are canvas units; blur regions are
// stored in image points and go through `mapping` (image points onto canvas units).
namespace canvashits {

// A handle takes presses this far from its centre: 14 displayed points, never below 16 units.
inline constexpr double kHandleHitPoints = 14;
inline constexpr double kMinimumHandleHitRadius = 16;
// The rotation handle of rectangles and text boxes sits this far above the top edge.
inline constexpr double kRotationHandleDistance = 34;

double handleHitRadius(double canvasUnitsPerPoint);

// The corners (top-left, top-right, bottom-left, bottom-right), then with `edges` the middles of
// the top, bottom, left and right edges.
std::vector<QPointF> handlePoints(const QRectF& rect, bool edges);

// `point` turned by `degrees` about `centre`.
QPointF rotated(QPointF point, QPointF centre, double degrees);

// The handles the view of this annotation draws while selected, in canvas units; none for
// strokes and emoji, and none for a blur region without a valid mapping.
std::vector<QPointF> selectionHandles(const AnyAnnotation& annotation,
                                      const std::optional<CanvasToImageMapping>& mapping);

bool isPointOnSelectionHandle(const std::optional<AnyAnnotation>& selected, QPointF point,
                              const std::optional<CanvasToImageMapping>& mapping,
                              double canvasUnitsPerPoint);

// Whether the point lies in the annotation's click area (its bounds grown by 10, turned with
// rotated boxes). A blur region is tested in image points, and only inside the screenshot.
bool annotationContainsCanvasPoint(const AnyAnnotation& annotation, QPointF point,
                                   const std::optional<CanvasToImageMapping>& mapping);

// The topmost annotation whose click area holds the point.
std::optional<AnyAnnotation> annotationAtPoint(const std::vector<AnyAnnotation>& annotations,
                                               QPointF point,
                                               const std::optional<CanvasToImageMapping>& mapping);

// A drag in canvas units as the selected annotation's own space measures it: image points for
// a blur region (with a valid mapping), unchanged for everything else.
QSizeF translationForAnnotation(const std::optional<AnyAnnotation>& selected, QSizeF translation,
                                const std::optional<CanvasToImageMapping>& mapping);

// A canvas point in image points; none without a valid mapping.
std::optional<QPointF> canvasPointToImage(QPointF point,
                                          const std::optional<CanvasToImageMapping>& mapping);
// An image point on the canvas (unmapped without a valid mapping).
QPointF imagePointToCanvas(QPointF point, const std::optional<CanvasToImageMapping>& mapping);

} // namespace canvashits
} // namespace lumadex
