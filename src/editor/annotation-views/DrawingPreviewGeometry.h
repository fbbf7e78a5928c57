#pragma once

#include <QPointF>
#include <QRectF>

namespace lumadex {

// Every drawing preview shows at this opacity, as one layer.
inline constexpr double drawingPreviewOpacity = 0.8;

// The rectangle a drag spans, whichever way it went.
QRectF draggedRect(QPointF startPoint, QPointF endPoint);

// The largest circle's square in a rectangle: the shorter side across, centred.
QRectF inscribedCircleRect(const QRectF& rect);

// The box a text drag makes: the dragged rectangle's origin, at least 100 × 30, growing to the
// right and downwards.
QRectF textPreviewBox(const QRectF& dragged);

} // namespace lumadex
