#pragma once

#include "editor/annotation-editing/DrawingConstraintService.h"

#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>

namespace lumadex {

// The resize rules of the rectangle and circle views, in the unrotated frame of the shape. A
// step is judged afresh from the current shape and the dragged point; a refused step leaves the
// shape as it is and the drag goes on.

// Which sizes snapped in the latest snapping step (a circle's diameter counts as its width).
struct SizeSnapFlags {
    bool width = false;
    bool height = false;
    bool operator==(const SizeSnapFlags&) const = default;
};

enum class RectangleHandle { topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right };
inline constexpr std::array<RectangleHandle, 8> allRectangleHandles{
    RectangleHandle::topLeft,     RectangleHandle::topRight, RectangleHandle::bottomLeft,
    RectangleHandle::bottomRight, RectangleHandle::top,      RectangleHandle::bottom,
    RectangleHandle::left,        RectangleHandle::right};

bool isCorner(RectangleHandle handle);
// The handle's place on the unrotated bounds.
QPointF handlePosition(const QRectF& bounds, RectangleHandle handle);

struct RectangleResizeStep {
    std::optional<QRectF> bounds;       // none: the step is refused
    std::optional<SizeSnapFlags> flags; // none: the step leaves the snap flags (Shift)
};

// A corner keeps the opposite corner fixed and never flips: the size is the distance to it.
// With Shift the current ratio is kept and nothing snaps; otherwise both sides snap to common
// sizes. An edge moves one side and snaps that extent only, clearing the other side's flag.
// Accepted only when every changed side is above 10.
RectangleResizeStep rectangleResizeStep(const QRectF& bounds, RectangleHandle handle, QPointF point,
                                        bool shiftDown,
                                        const DrawingConstraintServiceProtocol& constraints,
                                        double snapThreshold);

enum class CircleHandle { top, bottom, left, right };
inline constexpr std::array<CircleHandle, 4> allCircleHandles{
    CircleHandle::top, CircleHandle::bottom, CircleHandle::left, CircleHandle::right};

QPointF handlePosition(QPointF center, double radius, CircleHandle handle);

struct CircleResizeStep {
    std::optional<double> radius; // none: refused
    bool diameterSnapped = false;
};

// The radius is the distance from the fixed centre along the handle's axis, its diameter snapped
// to a common size; accepted above 5.
CircleResizeStep circleResizeStep(QPointF center, CircleHandle handle, QPointF point,
                                  const DrawingConstraintServiceProtocol& constraints,
                                  double snapThreshold);

} // namespace lumadex
