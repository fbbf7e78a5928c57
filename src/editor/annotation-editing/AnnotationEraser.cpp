#include "editor/annotation-editing/AnnotationEraser.h"

#include "editor/annotation-editing/AnnotationHitTesting.h"

#include <algorithm>

namespace lumadex {

void AnnotationEraser::eraseAt(QPointF center, double radius) {
    position.set(center);
    isErasing.set(true);
    std::vector<QUuid> erased;
    for (const AnyAnnotation& annotation : host_.annotations()) {
        if (hitTesting::eraserTouches(annotation, host_.canvasBounds(annotation), center, radius)) {
            erased.push_back(annotation.id());
        }
    }
    for (const QUuid& id : erased) {
        host_.deleteAnnotation(id); // one recorded delete per annotation
    }
    const std::optional<AnyAnnotation>& focus = host_.selectedAnnotation();
    if (focus && std::ranges::find(erased, focus->id()) != erased.end()) {
        host_.setSelectedAnnotation(std::nullopt);
    }
}

} // namespace lumadex
