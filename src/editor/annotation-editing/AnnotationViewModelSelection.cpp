#include "editor/annotation-editing/AnnotationViewModel.h"

#include "model/geometry.h"

#include <cmath>

// Selection, the rubber band and moving the focused annotation.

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

void AnnotationViewModel::beginSelectionRect(QPointF point) {
    setSelectionRectActive(true);
    setSelectionRectStart(point);
    setSelectionRectEnd(point);
}

std::optional<QRectF> AnnotationViewModel::selectionRect() const {
    if (!isSelectionRectActive_ || !selectionRectStart_ || !selectionRectEnd_) {
        return std::nullopt;
    }
    const QPointF start = *selectionRectStart_;
    const QPointF end = *selectionRectEnd_;
    return QRectF(std::min(start.x(), end.x()), std::min(start.y(), end.y()),
                  std::fabs(end.x() - start.x()), std::fabs(end.y() - start.y()));
}

void AnnotationViewModel::endSelectionRect() {
    if (const auto band = selectionRect()) {
        if (band->width() > 5 && band->height() > 5) {
            selectAnnotationsInRect(*band);
        }
    }
    resetSelectionRect();
}

void AnnotationViewModel::resetSelectionRect() {
    setSelectionRectActive(false);
    setSelectionRectStart(std::nullopt);
    setSelectionRectEnd(std::nullopt);
}

void AnnotationViewModel::selectAnnotationsInRect(const QRectF& rect) {
    const QRectF band = geometry::standardized(rect);
    QSet<QUuid> ids = selectedAnnotations_;
    for (const AnyAnnotation& annotation : annotations_) {
        // The plain bounds, without the click margin; touching counts.
        if (geometry::intersects(canvasBounds(annotation), band)) {
            ids.insert(annotation.id());
        }
    }
    setSelectedAnnotations(ids);
    for (auto it = annotations_.rbegin(); it != annotations_.rend(); ++it) {
        if (ids.contains(it->id())) {
            setSelectedAnnotation(*it);
            return;
        }
    }
}

void AnnotationViewModel::beginDraggingAnnotation() {
    if (!selectedAnnotation_) {
        return;
    }
    setDraggingAnnotation(true);
    setDragStartBounds(selectedAnnotation_->bounds());
    setDragStartAnnotation(*selectedAnnotation_);
}

void AnnotationViewModel::dragSelectedAnnotation(QSizeF translation) {
    if (!isDraggingAnnotation_ || !selectedAnnotation_ || !dragStartBounds_) {
        return;
    }
    // Positioned from where the move began: rounding does not add up and a missed step is
    // made up by the next.
    AnyAnnotation moved = *selectedAnnotation_;
    const QRectF target(dragStartBounds_->x() + translation.width(),
                        dragStartBounds_->y() + translation.height(), dragStartBounds_->width(),
                        dragStartBounds_->height());
    const auto* stroke = moved.as<BrushAnnotation>();
    if (stroke && geometry::isEmpty(*dragStartBounds_) && dragStartAnnotation_ &&
        dragStartAnnotation_->as<BrushAnnotation>()) {
        // A stroke without width or height (one point, a straight horizontal or vertical line)
        // cannot be fitted to a rectangle; it is shifted instead, so it moves like any other.
        BrushAnnotation shifted = *stroke;
        shifted.points = dragStartAnnotation_->as<BrushAnnotation>()->points;
        for (QPointF& point : shifted.points) {
            point += QPointF(translation.width(), translation.height());
        }
        moved = shifted;
    } else {
        moved.setBounds(target);
    }
    replaceAnnotationWithoutHistory(moved);
}

void AnnotationViewModel::endDraggingAnnotation() {
    if (dragStartAnnotation_ && selectedAnnotation_ &&
        !geometry::sameValue(dragStartAnnotation_->bounds(), selectedAnnotation_->bounds())) {
        historyService_->recordOperation(
            AnnotationOperation::Modify{*dragStartAnnotation_, *selectedAnnotation_});
    }
    setDraggingAnnotation(false);
    setDragStartBounds(std::nullopt);
    setDragStartAnnotation(std::nullopt);
}

} // namespace lumadex
