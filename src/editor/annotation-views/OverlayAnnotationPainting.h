#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "model/AnyAnnotation.h"

#include <QColor>
#include <QPointF>
#include <utility>

class QPainter;

namespace lumadex {

// The simplified drawings of the overlay annotation canvas, one immediate-mode pass for every
// kind but blur regions (shown by their own blurred layer) and emoji (not shown).

// The two outer ends of an arrow's open head at `end`: sides max(3 × width, 12) long at ±π/7
// from the shaft.
std::pair<QPointF, QPointF> overlayArrowHead(QPointF start, QPointF end, double strokeWidth);
// The badge's diameter: max(22, size); its digits are drawn at half of it.
double overlayBadgeDiameter(double size);
// Where a measurement's label is centred: 14 above the middle of the line.
QPointF overlayMeasurementLabelCenter(QPointF start, QPointF end);

// One placed annotation in its simplified form.
void paintOverlayAnnotation(QPainter& painter, const AnyAnnotation& annotation);
// The annotation being drawn from `start` to `end` with the tool's colour and line width.
void paintOverlayDrawing(QPainter& painter, AnnotationTool tool, QPointF start, QPointF end,
                         const QColor& color, double width);

} // namespace lumadex
