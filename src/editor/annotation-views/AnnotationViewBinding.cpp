#include "editor/annotation-views/AnnotationViewBinding.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/AnnotationCopies.h"
#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"

namespace lumadex {
namespace {

// What "Convert to..." makes of a shape; nothing for the other kinds.
std::optional<AnyAnnotation> converted(const RectangleAnnotation& rectangle) {
    return convertedToCircle(rectangle);
}
std::optional<AnyAnnotation> converted(const CircleAnnotation& circle) {
    return convertedToRectangle(circle);
}
template <typename Annotation> std::optional<AnyAnnotation> converted(const Annotation&) {
    return std::nullopt;
}

} // namespace

AnnotationViewBinding::AnnotationViewBinding(AnnotationViewModel& model,
                                             std::function<void(const QUuid&)> beginEditing,
                                             const DrawingConstraintServiceProtocol& constraints)
    : model_(&model), beginEditing_(std::move(beginEditing)), constraints_(&constraints) {}

template <typename Annotation>
AnnotationViewClosures<Annotation>
AnnotationViewBinding::closures(const Annotation& annotation) const {
    AnnotationViewModel* model = model_;
    const QUuid id = annotation.id;
    AnnotationViewClosures<Annotation> bound;
    bound.onUpdate = [model](const Annotation& value) { model->updateAnnotation(value); };
    bound.onSelect = [beginEditing = beginEditing_, id] {
        if (beginEditing) {
            beginEditing(id);
        }
    };
    bound.onDelete = [model, id] { model->deleteAnnotation(id); };
    bound.onBringToFront = [model, id] { model->bringToFront(id); };
    bound.onSendToBack = [model, id] { model->sendToBack(id); };
    bound.onResizeStart = [model] { model->setResizingViaControlPoint(true); };
    bound.onResizeEnd = [model] { model->setResizingViaControlPoint(false); };
    // A copy beside the original, under its own id, selected; the original stays in place.
    bound.onDuplicate = [model, annotation] {
        const AnyAnnotation copy =
            duplicatedAnnotation(annotation, QUuid::createUuid(), duplicateOffset);
        model->addAnnotation(copy);
        model->selectAnnotation(copy);
    };
    if (std::optional<AnyAnnotation> other = converted(annotation)) {
        bound.onConvert = [model, other = std::move(*other)] { model->updateAnnotation(other); };
    }
    return bound;
}

template AnnotationViewClosures<ArrowAnnotation>
AnnotationViewBinding::closures(const ArrowAnnotation&) const;
template AnnotationViewClosures<RectangleAnnotation>
AnnotationViewBinding::closures(const RectangleAnnotation&) const;
template AnnotationViewClosures<CircleAnnotation>
AnnotationViewBinding::closures(const CircleAnnotation&) const;
template AnnotationViewClosures<BrushAnnotation>
AnnotationViewBinding::closures(const BrushAnnotation&) const;
template AnnotationViewClosures<MeasurementAnnotation>
AnnotationViewBinding::closures(const MeasurementAnnotation&) const;
template AnnotationViewClosures<BlurAnnotation>
AnnotationViewBinding::closures(const BlurAnnotation&) const;

ArrowAnnotationView* AnnotationViewBinding::makeView(const ArrowAnnotation& annotation,
                                                     bool isSelected, QGraphicsItem* parent) const {
    return new ArrowAnnotationView(annotation, isSelected, closures(annotation),
                                   arrowControlPointSize, parent);
}

RectangleAnnotationView* AnnotationViewBinding::makeView(const RectangleAnnotation& annotation,
                                                         bool isSelected,
                                                         QGraphicsItem* parent) const {
    return new RectangleAnnotationView(annotation, isSelected, closures(annotation),
                                       controlPointSize, snapThreshold, *constraints_, parent);
}

CircleAnnotationView* AnnotationViewBinding::makeView(const CircleAnnotation& annotation,
                                                      bool isSelected,
                                                      QGraphicsItem* parent) const {
    return new CircleAnnotationView(annotation, isSelected, closures(annotation), controlPointSize,
                                    snapThreshold, *constraints_, parent);
}

BrushAnnotationView* AnnotationViewBinding::makeView(const BrushAnnotation& annotation,
                                                     bool isSelected, QGraphicsItem* parent) const {
    return new BrushAnnotationView(annotation, isSelected, closures(annotation), parent);
}

MeasurementAnnotationView* AnnotationViewBinding::makeView(const MeasurementAnnotation& annotation,
                                                           bool isSelected,
                                                           QGraphicsItem* parent) const {
    return new MeasurementAnnotationView(annotation, isSelected, closures(annotation), parent);
}

} // namespace lumadex
