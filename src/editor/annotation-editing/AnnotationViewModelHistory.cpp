#include "editor/annotation-editing/AnnotationViewModel.h"

#include <algorithm>

// Changes of the layer that record nothing: applying an operation of the undo log backwards
// or forwards, the four primitives beneath, and replacing the layer as a whole. The undo log is
// never consulted here; its caller takes an operation from it and hands it over.

namespace lumadex {

void AnnotationViewModel::applyUndo(const AnnotationOperation& operation) {
    std::visit(
        [this](const auto& change) {
            using Case = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Case, AnnotationOperation::Add>) {
                removeAnnotationWithoutHistory(change.annotation.id());
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Delete>) {
                insertAnnotationWithoutHistory(change.annotation);
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Modify>) {
                replaceAnnotationWithoutHistory(change.before);
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Reorder>) {
                moveAnnotationWithoutHistory(change.annotationId, change.fromIndex);
            } else {
                for (auto part = change.operations.rbegin(); part != change.operations.rend();
                     ++part) {
                    applyUndo(*part);
                }
            }
        },
        operation.payload());
}

void AnnotationViewModel::applyRedo(const AnnotationOperation& operation) {
    std::visit(
        [this](const auto& change) {
            using Case = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Case, AnnotationOperation::Add>) {
                insertAnnotationWithoutHistory(change.annotation);
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Delete>) {
                removeAnnotationWithoutHistory(change.annotation.id());
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Modify>) {
                replaceAnnotationWithoutHistory(change.after);
            } else if constexpr (std::is_same_v<Case, AnnotationOperation::Reorder>) {
                moveAnnotationWithoutHistory(change.annotationId, change.toIndex);
            } else {
                for (const AnnotationOperation& part : change.operations) {
                    applyRedo(part);
                }
            }
        },
        operation.payload());
}

void AnnotationViewModel::replaceAnnotationWithoutHistory(const AnyAnnotation& annotation) {
    const auto index = indexOf(annotation.id());
    if (!index) {
        return;
    }
    annotations_[*index] = annotation;
    soleChangedId_ = annotation.id();
    emit annotationsChanged();
    soleChangedId_.reset(); // unheard (signals blocked), it must not pass for a later change
    refreshSelectedAnnotation(annotation);
}

void AnnotationViewModel::removeAnnotationWithoutHistory(const QUuid& id) {
    std::erase_if(annotations_, [&id](const AnyAnnotation& a) { return a.id() == id; });
    emit annotationsChanged();
    if (selectedAnnotation_ && selectedAnnotation_->id() == id) {
        setSelectedAnnotation(std::nullopt);
    }
    QSet<QUuid> ids = selectedAnnotations_;
    ids.remove(id);
    setSelectedAnnotations(std::move(ids));
}

void AnnotationViewModel::insertAnnotationWithoutHistory(const AnyAnnotation& annotation) {
    // A deleted annotation comes back on top, whatever its place was.
    annotations_.push_back(annotation);
    emit annotationsChanged();
    numbers_.raisePast(annotation);
}

void AnnotationViewModel::moveAnnotationWithoutHistory(const QUuid& id, std::int64_t targetIndex) {
    const auto index = indexOf(id);
    if (!index) {
        return;
    }
    AnyAnnotation moved = annotations_[*index];
    annotations_.erase(annotations_.begin() + static_cast<std::ptrdiff_t>(*index));
    emit annotationsChanged();
    const auto count = static_cast<std::int64_t>(annotations_.size());
    const std::int64_t clamped = std::clamp<std::int64_t>(targetIndex, 0, count);
    annotations_.insert(annotations_.begin() + static_cast<std::ptrdiff_t>(clamped),
                        std::move(moved));
    emit annotationsChanged();
}

void AnnotationViewModel::replaceAllAnnotations(std::vector<AnyAnnotation> annotations) {
    // The log's operations describe the layer being replaced: undoing one of them could bring
    // back what the replacement removed (a redacted region, say), so the log starts afresh.
    historyService_->clear();
    setAnnotations(std::move(annotations));

    numbers_.raisePastAll(annotations_);

    QSet<QUuid> placed;
    for (const AnyAnnotation& annotation : annotations_) {
        placed.insert(annotation.id());
    }
    if (selectedAnnotation_) {
        const auto index = indexOf(selectedAnnotation_->id());
        setSelectedAnnotation(index ? std::optional(annotations_[*index]) : std::nullopt);
    }
    if (!selectedAnnotations_.isEmpty()) {
        setSelectedAnnotations(selectedAnnotations_ & placed);
    }
}

} // namespace lumadex
