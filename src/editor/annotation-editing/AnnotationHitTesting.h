#pragma once

#include "model/AnyAnnotation.h"

#include <QPointF>
#include <QRectF>

namespace lumadex::hitTesting {

// The margin around an annotation's bounds that still counts as a click on it, in points.
inline constexpr double clickMargin = 10;

// Whether a click at `point` lands on the annotation: `bounds` (the annotation's bounds in the
// space of `point`) grown by the margin, turned with a rotated rectangle or text box.
// Containment is half-open: the far edges of the grown rectangle are outside.
bool clickAreaContains(const AnyAnnotation& annotation, const QRectF& bounds, QPointF point);

// Whether the eraser's circle around `center` touches the annotation's drawn shape: a line's or
// outline's stroke, a filled shape's area, a text or blur box, a stroke's segments. `bounds`
// are the annotation's bounds in the space of `center`; an eraser outside them grown by the
// radius never hits. For a blur region `bounds` is also the box tested, so a caller may pass it
// mapped into another space than the stored one.
bool eraserTouches(const AnyAnnotation& annotation, const QRectF& bounds, QPointF center,
                   double radius);

} // namespace lumadex::hitTesting
