#include "editor/annotation-editing/AnnotationViewModel.h"

#include "model/geometry.h"

// Selection: the focus and the multi-selection.

namespace lumadex {

void AnnotationViewModel::selectAnnotation(const std::optional<AnyAnnotation>& annotation) {
    setSelectedAnnotation(annotation);
    if (!isMultiSelectMode_) {
        QSet<QUuid> ids;
        if (annotation) {
            ids.insert(annotation->id());
        }
        setSelectedAnnotations(std::move(ids));
    }
    if (!annotation) {
        return;
    }
    std::optional<FillMode> fillMode;
    if (const auto* rectangle = annotation->as<RectangleAnnotation>()) {
        fillMode = rectangle->fillMode;
    } else if (const auto* circle = annotation->as<CircleAnnotation>()) {
        fillMode = circle->fillMode;
    }
    if (fillMode) {
        ToolSettings settings = toolSettings_;
        settings.fillMode = *fillMode;
        setToolSettings(settings);
    }
}

void AnnotationViewModel::addAnnotationToSelection(const AnyAnnotation& annotation) {
    QSet<QUuid> ids = selectedAnnotations_;
    ids.insert(annotation.id());
    setSelectedAnnotations(std::move(ids));
    setSelectedAnnotation(annotation);
}

void AnnotationViewModel::removeAnnotationFromSelection(const QUuid& id) {
    QSet<QUuid> ids = selectedAnnotations_;
    ids.remove(id);
    setSelectedAnnotations(std::move(ids));
    if (!selectedAnnotation_ || selectedAnnotation_->id() != id) {
        return;
    }
    std::optional<AnyAnnotation> focus;
    if (!selectedAnnotations_.isEmpty()) {
        if (const auto index = indexOf(*selectedAnnotations_.cbegin())) {
            focus = annotations_[*index];
        }
    }
    setSelectedAnnotation(std::move(focus));
}

void AnnotationViewModel::toggleAnnotationSelection(const AnyAnnotation& annotation) {
    if (selectedAnnotations_.contains(annotation.id())) {
        removeAnnotationFromSelection(annotation.id());
    } else {
        addAnnotationToSelection(annotation);
    }
}

void AnnotationViewModel::selectAllAnnotations() {
    QSet<QUuid> ids;
    for (const AnyAnnotation& annotation : annotations_) {
        ids.insert(annotation.id());
    }
    setSelectedAnnotations(std::move(ids));
    setSelectedAnnotation(annotations_.empty() ? std::nullopt : std::optional(annotations_.back()));
}

bool AnnotationViewModel::selectAnnotationAtPoint(QPointF point) {
    const std::vector<AnyAnnotation> hits = annotationsAtPoint(point);
    if (hits.empty()) {
        selectAnnotation(std::nullopt);
        return false;
    }
    std::size_t chosen = 0;
    if (hits.size() > 1 && selectedAnnotation_) {
        const QUuid focused = selectedAnnotation_->id();
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (hits[i].id() == focused) {
                chosen = (i + 1) % hits.size(); // the next one below, wrapping to the top
                break;
            }
        }
    }
    selectAnnotation(hits[chosen]);
    return true;
}

std::optional<QRectF> AnnotationViewModel::selectedAnnotationsBounds() const {
    std::optional<QRectF> frame;
    if (selectedAnnotations_.isEmpty()) {
        return frame;
    }
    for (const AnyAnnotation& annotation : annotations_) {
        if (!selectedAnnotations_.contains(annotation.id())) {
            continue;
        }
        const QRectF bounds = canvasBounds(annotation);
        frame = frame ? geometry::united(*frame, bounds) : bounds;
    }
    return frame;
}

} // namespace lumadex
