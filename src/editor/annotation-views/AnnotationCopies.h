#pragma once

#include "model/AnyAnnotation.h"

namespace lumadex {

// An independent copy of the annotation under `id`, every point moved by `offset`; the style
// and every other field stay.
AnyAnnotation duplicatedAnnotation(const AnyAnnotation& annotation, const QUuid& id,
                                   QPointF offset);

// The circle a rectangle becomes: centred in its bounds, touching the shorter sides. The id,
// colour, width and fill mode stay; rotation and corner radius have no place in a circle.
CircleAnnotation convertedToCircle(const RectangleAnnotation& rectangle);
// The rectangle a circle becomes: its bounding square, square-cornered and unturned, with the
// id, colour, width and fill mode kept.
RectangleAnnotation convertedToRectangle(const CircleAnnotation& circle);

} // namespace lumadex
