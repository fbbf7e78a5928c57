#include "editor/annotation-editing/AnnotationEraser.h"

#include "editor/annotation-editing/AnnotationHitTesting.h"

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
        host_.deleteAnnotation(id); // one recorded delete each; the focus goes with it
    }
}

} // namespace lumadex
