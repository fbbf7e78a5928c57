#pragma once

#include "editor/annotation-toolbar/Faded.h"
#include "model/AnnotationKinds.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace lumadex {

// A shape's fill under its outline; the selection outline of shapes and strokes.
inline constexpr double shapeFillOpacity = 0.3;
inline constexpr double selectionOutlineOpacity = 0.5;
inline constexpr double selectionOutlineWidth = 2;
// How far a shape's selection outline runs outside its own outline.
inline constexpr double shapeSelectionGap = 2;

// The plain outline stroke of the annotation views: butt caps, miter joins, miter limit 10.
QPen outlinePen(const QColor& color, double width);

// A shape painted by fill mode: `fill` and `both` fill it in the colour, `stroke` and `both`
// stroke its outline at `lineWidth`. The fill under an outline (`both`) is at 0.3 of the
// colour's opacity; a fill alone at `soleFillOpacity`.
void paintShapeByFillMode(QPainter& painter, const QPainterPath& shape, const QColor& color,
                          double lineWidth, FillMode fillMode, double soleFillOpacity);

} // namespace lumadex
