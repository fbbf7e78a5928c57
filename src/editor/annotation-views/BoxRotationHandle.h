#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <utility>

class QGraphicsItem;

namespace lumadex {

class AnnotationRotationControlPoint;

// The rotation connector of a turned box: from the middle of its top edge to the handle's place
// 34 above it, both turned with the box about its centre.
// The connector line's opacity of the accent colour.
inline constexpr double rotationConnectorOpacity = 0.65;

std::pair<QPointF, QPointF> boxRotationConnector(const QRectF& bounds, double rotation);

// Keeps a box's rotation handle in step with its selection: made when shown, rebuilt at the
// connector's end otherwise (a turn under way survives), deleted when hidden.
void syncBoxRotationHandle(AnnotationRotationControlPoint*& handle, bool shown,
                           const QRectF& bounds, double rotation,
                           std::function<void(double)> onDrag, std::function<void()> onDragStart,
                           std::function<void()> onDragEnd, QGraphicsItem* owner);

} // namespace lumadex
