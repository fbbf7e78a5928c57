#include "editor/annotation-editing/AnnotationViewModel.h"

#include "model/AnnotationFieldEquality.h"
#include "model/geometry.h"

#include <QList>
#include <algorithm>

// Alignment guides while the focused annotation is dragged, and aligning or distributing the
// multi-selection. Every comparison happens on the canvas: a blur region takes part with its
// bounds mapped from image points, and is written back in image points.

namespace lumadex {

void AnnotationViewModel::updateAlignmentGuides(const QRectF& frame) {
    if (!selectedAnnotation_) {
        setActiveAlignmentGuides({});
        return;
    }
    const QUuid movingId = selectedAnnotation_->id();
    const std::vector<GuideCandidate>& others =
        guideCandidates_.against(movingId, annotations_, [this](const AnyAnnotation& annotation) {
            return canvasBounds(annotation);
        });
    setActiveAlignmentGuides(alignmentService_->findAlignmentGuides(frame, movingId, others));
}

QRectF AnnotationViewModel::snapToAlignmentGuides(const QRectF& frame) const {
    return alignmentService_->snapFrame(frame, activeAlignmentGuides_);
}

AnyAnnotation AnnotationViewModel::placedOnCanvasAt(const AnyAnnotation& annotation,
                                                    const QRectF& canvasRect) const {
    const QRectF current = canvasBounds(annotation);
    if (geometry::sameValue(current, canvasRect)) {
        return annotation; // nothing to move; no round trip through the image mapping
    }
    AnyAnnotation moved = annotation;
    if (auto* region = moved.as<BlurAnnotation>()) {
        region->bounds = canvasRectToImage(canvasRect);
        return moved;
    }
    if (auto* stroke = moved.as<BrushAnnotation>(); stroke && geometry::isEmpty(current)) {
        // A straight horizontal or vertical stroke has no box to fit; the new rectangle has
        // the old size, so moving it is a plain shift.
        const QPointF shift = canvasRect.topLeft() - current.topLeft();
        for (QPointF& point : stroke->points) {
            point += shift;
        }
        return moved;
    }
    moved.setBounds(canvasRect);
    return moved;
}

template <typename Arrange>
void AnnotationViewModel::arrangeSelectedAnnotations(std::size_t minimumCount, Arrange arrange) {
    if (static_cast<std::size_t>(selectedAnnotations_.size()) < minimumCount) {
        return;
    }
    struct Entry {
        QUuid id;
        std::size_t index;
        QRectF bounds;
    };
    std::vector<Entry> entries;
    const QList<QUuid> ids = selectedAnnotations_.values();
    for (const QUuid& id : ids) {
        if (const auto index = indexOf(id)) {
            entries.push_back({id, *index, canvasBounds(annotations_[*index])});
        }
    }
    if (entries.size() < minimumCount) {
        return;
    }
    // Layer order, so that ties in the arrangement do not depend on the selection set's order.
    std::ranges::sort(entries, {}, &Entry::index);
    std::vector<QRectF> frames;
    frames.reserve(entries.size());
    for (const Entry& entry : entries) {
        frames.push_back(entry.bounds);
    }
    const std::vector<QRectF> placed = arrange(frames);
    for (std::size_t i = 0; i < entries.size() && i < placed.size(); ++i) {
        const Entry& entry = entries[i];
        AnyAnnotation before = annotations_[entry.index];
        AnyAnnotation after = placedOnCanvasAt(before, placed[i]);
        annotations_[entry.index] = after;
        emit annotationsChanged();
        if (!equalInEveryField(before, after)) {
            historyService_->recordOperation(AnnotationOperation::Modify{std::move(before), after});
        }
        refreshSelectedAnnotation(after);
    }
}

void AnnotationViewModel::alignSelectedAnnotations(AlignmentType type) {
    arrangeSelectedAnnotations(2, [this, type](const std::vector<QRectF>& frames) {
        return alignmentService_->align(frames, type);
    });
}

void AnnotationViewModel::distributeSelectedAnnotations(DistributionType type) {
    arrangeSelectedAnnotations(3, [this, type](const std::vector<QRectF>& frames) {
        return alignmentService_->distribute(frames, type);
    });
}

} // namespace lumadex
