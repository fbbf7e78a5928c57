#include "editor/annotation-editing/AnnotationHitTesting.h"
#include "editor/annotation-editing/AnnotationViewModel.h"

// What lies under the pointer or the eraser. Blur regions are stored in image points; they are
// compared here by their bounds on the canvas, so every query takes canvas points.

namespace lumadex {

void AnnotationViewModel::setCanvasToImageMapping(std::optional<CanvasToImageMapping> mapping) {
    canvasToImageMapping_ = std::move(mapping);
    guideCandidates_.layerChanged(); // blur regions lie elsewhere on the canvas
}

QRectF AnnotationViewModel::canvasBounds(const AnyAnnotation& annotation) const {
    if (const auto* blur = annotation.as<BlurAnnotation>()) {
        if (canvasToImageMapping_) {
            return canvasToImageMapping_->imageRectToCanvas(blur->bounds);
        }
    }
    return annotation.bounds();
}

QRectF AnnotationViewModel::canvasRectToImage(const QRectF& canvasRect) const {
    return canvasToImageMapping_ ? canvasToImageMapping_->canvasRectToImage(canvasRect)
                                 : canvasRect;
}

bool AnnotationViewModel::annotationContainsPoint(const AnyAnnotation& annotation,
                                                  QPointF point) const {
    return hitTesting::clickAreaContains(annotation, canvasBounds(annotation), point);
}

std::vector<AnyAnnotation> AnnotationViewModel::annotationsAtPoint(QPointF point) const {
    std::vector<AnyAnnotation> hits;
    for (auto it = annotations_.rbegin(); it != annotations_.rend(); ++it) {
        if (annotationContainsPoint(*it, point)) {
            hits.push_back(*it);
        }
    }
    return hits;
}

std::optional<AnyAnnotation> AnnotationViewModel::topAnnotationAtPoint(QPointF point) const {
    for (auto it = annotations_.rbegin(); it != annotations_.rend(); ++it) {
        if (annotationContainsPoint(*it, point)) {
            return *it;
        }
    }
    return std::nullopt;
}

bool AnnotationViewModel::annotationIntersectsEraser(const AnyAnnotation& annotation,
                                                     QPointF center, double radius) const {
    return hitTesting::eraserTouches(annotation, canvasBounds(annotation), center, radius);
}

} // namespace lumadex
