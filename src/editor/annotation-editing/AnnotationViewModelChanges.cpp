#include "editor/annotation-editing/AnnotationViewModel.h"

#include "model/AnnotationFieldEquality.h"

// Recorded changes of the layer. Each change is made first and recorded afterwards, one
// operation per annotation that changed; an edit that leaves an annotation as it was (in every
// field, colour included) records nothing.

namespace lumadex {

void AnnotationViewModel::updateAnnotation(const AnyAnnotation& annotation) {
    const auto index = indexOf(annotation.id());
    if (!index) {
        return;
    }
    AnyAnnotation before = annotations_[*index];
    annotations_[*index] = annotation;
    emit annotationsChanged();
    if (!equalInEveryField(before, annotation)) {
        historyService_->recordOperation(
            AnnotationOperation::Modify{std::move(before), annotation});
    }
    refreshSelectedAnnotation(annotation);
}

template <typename Change> void AnnotationViewModel::restyleSelectedAnnotations(Change change) {
    // The set is copied: assigning the selection's copy below must not disturb the walk.
    const QSet<QUuid> ids = selectedAnnotations_;
    for (const QUuid& id : ids) {
        const auto index = indexOf(id);
        if (!index) {
            continue;
        }
        AnyAnnotation before = annotations_[*index];
        AnyAnnotation after = before;
        change(after);
        annotations_[*index] = after;
        emit annotationsChanged();
        if (!equalInEveryField(before, after)) {
            historyService_->recordOperation(AnnotationOperation::Modify{std::move(before), after});
        }
        refreshSelectedAnnotation(after);
    }
}

void AnnotationViewModel::updateColor(const CodableColor& color) {
    ToolSettings settings = toolSettings_;
    settings.color = color;
    setToolSettings(settings);
    if (selectedAnnotations_.size() >= 2) {
        updateColorForSelectedAnnotations(color);
        return;
    }
    if (selectedAnnotation_) {
        AnyAnnotation copy = *selectedAnnotation_;
        copy.setColor(color);
        updateAnnotation(copy);
    }
}

void AnnotationViewModel::updateColorForSelectedAnnotations(const CodableColor& color) {
    if (selectedAnnotations_.isEmpty()) {
        return;
    }
    restyleSelectedAnnotations([&color](AnyAnnotation& annotation) { annotation.setColor(color); });
    ToolSettings settings = toolSettings_;
    settings.color = color;
    setToolSettings(settings);
}

void AnnotationViewModel::updateStrokeSize(StrokeSize size) {
    ToolSettings settings = toolSettings_;
    settings.strokeSize = size;
    setToolSettings(settings);
    if (selectedAnnotations_.size() >= 2) {
        updateStrokeSizeForSelectedAnnotations(size);
        return;
    }
    if (selectedAnnotation_) {
        AnyAnnotation copy = *selectedAnnotation_;
        copy.setStrokeWidth(width(size));
        updateAnnotation(copy);
    }
}

void AnnotationViewModel::updateStrokeSizeForSelectedAnnotations(StrokeSize size) {
    if (selectedAnnotations_.isEmpty()) {
        return;
    }
    const double strokeWidth = width(size);
    restyleSelectedAnnotations(
        [strokeWidth](AnyAnnotation& annotation) { annotation.setStrokeWidth(strokeWidth); });
    ToolSettings settings = toolSettings_;
    settings.strokeSize = size;
    setToolSettings(settings);
}

void AnnotationViewModel::updateFillMode(FillMode mode) {
    ToolSettings settings = toolSettings_;
    settings.fillMode = mode;
    setToolSettings(settings);
    if (!selectedAnnotation_) {
        return;
    }
    // Only the focused rectangle or circle takes the mode, also within a multi-selection.
    if (const auto* rectangle = selectedAnnotation_->as<RectangleAnnotation>()) {
        RectangleAnnotation copy = *rectangle;
        copy.fillMode = mode;
        updateAnnotation(copy);
    } else if (const auto* circle = selectedAnnotation_->as<CircleAnnotation>()) {
        CircleAnnotation copy = *circle;
        copy.fillMode = mode;
        updateAnnotation(copy);
    }
}

void AnnotationViewModel::addAnnotation(const AnyAnnotation& annotation) {
    annotations_.push_back(annotation);
    emit annotationsChanged();
    historyService_->recordOperation(AnnotationOperation::Add{annotation});
    numbers_.raisePast(annotation);
}

void AnnotationViewModel::deleteAnnotation(const QUuid& id) {
    if (const auto index = indexOf(id)) {
        AnyAnnotation removed = annotations_[*index];
        annotations_.erase(annotations_.begin() + static_cast<std::ptrdiff_t>(*index));
        emit annotationsChanged();
        const bool wasText = removed.as<TextAnnotation>() != nullptr;
        historyService_->recordOperation(AnnotationOperation::Delete{std::move(removed)});
        if (wasText) {
            setTextEditing(false);
        }
    }
    if (selectedAnnotation_ && selectedAnnotation_->id() == id) {
        setSelectedAnnotation(std::nullopt);
    }
    QSet<QUuid> ids = selectedAnnotations_;
    ids.remove(id);
    setSelectedAnnotations(std::move(ids));
}

void AnnotationViewModel::deleteSelectedAnnotations() {
    if (selectedAnnotations_.size() >= 2) {
        deleteMultipleSelectedAnnotations();
    } else if (selectedAnnotation_) {
        deleteAnnotation(selectedAnnotation_->id());
    }
}

void AnnotationViewModel::deleteMultipleSelectedAnnotations() {
    if (selectedAnnotations_.isEmpty()) {
        return;
    }
    const QSet<QUuid> ids = selectedAnnotations_;
    for (const QUuid& id : ids) {
        deleteAnnotation(id);
    }
    setSelectedAnnotations({});
    setSelectedAnnotation(std::nullopt);
}

void AnnotationViewModel::bringToFront(const QUuid& id) {
    const auto index = indexOf(id);
    if (!index || *index + 1 >= annotations_.size()) {
        return;
    }
    AnyAnnotation moved = annotations_[*index];
    annotations_.erase(annotations_.begin() + static_cast<std::ptrdiff_t>(*index));
    emit annotationsChanged();
    annotations_.push_back(std::move(moved));
    emit annotationsChanged();
    historyService_->recordOperation(AnnotationOperation::Reorder{
        id, static_cast<std::int64_t>(*index), static_cast<std::int64_t>(annotations_.size() - 1)});
}

void AnnotationViewModel::sendToBack(const QUuid& id) {
    const auto index = indexOf(id);
    if (!index || *index == 0) {
        return;
    }
    AnyAnnotation moved = annotations_[*index];
    annotations_.erase(annotations_.begin() + static_cast<std::ptrdiff_t>(*index));
    emit annotationsChanged();
    annotations_.insert(annotations_.begin(), std::move(moved));
    emit annotationsChanged();
    historyService_->recordOperation(
        AnnotationOperation::Reorder{id, static_cast<std::int64_t>(*index), 0});
}

void AnnotationViewModel::bringSelectedToFront() {
    if (selectedAnnotation_) {
        bringToFront(selectedAnnotation_->id());
    }
}

void AnnotationViewModel::sendSelectedToBack() {
    if (selectedAnnotation_) {
        sendToBack(selectedAnnotation_->id());
    }
}

} // namespace lumadex
