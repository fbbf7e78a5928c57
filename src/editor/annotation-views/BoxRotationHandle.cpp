#include "editor/annotation-views/BoxRotationHandle.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "editor/annotation-views/RotationGeometry.h"

namespace lumadex {

std::pair<QPointF, QPointF> boxRotationConnector(const QRectF& bounds, double rotation) {
    const QPointF topMiddle(bounds.center().x(), bounds.top());
    return {rotatedPoint(topMiddle, bounds.center(), rotation),
            rotatedPoint(AnnotationRotationControlPoint::placement(topMiddle), bounds.center(),
                         rotation)};
}

void syncBoxRotationHandle(AnnotationRotationControlPoint*& handle, bool shown,
                           const QRectF& bounds, double rotation,
                           std::function<void(double)> onDrag, std::function<void()> onDragStart,
                           std::function<void()> onDragEnd, QGraphicsItem* owner) {
    if (!shown) {
        delete std::exchange(handle, nullptr);
        return;
    }
    const QPointF position = boxRotationConnector(bounds, rotation).second;
    if (handle == nullptr) {
        handle =
            new AnnotationRotationControlPoint(position, bounds.center(), std::move(onDrag),
                                               std::move(onDragStart), std::move(onDragEnd), owner);
    } else {
        handle->rebuild(position, bounds.center(), std::move(onDrag), std::move(onDragStart),
                        std::move(onDragEnd));
    }
}

} // namespace lumadex
