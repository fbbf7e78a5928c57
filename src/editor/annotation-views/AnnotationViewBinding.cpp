#include "editor/annotation-views/AnnotationViewBinding.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/AnnotationCopies.h"
#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"
#include "editor/annotation-views/TextAnnotationView.h"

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

// The independent copy "Duplicate" adds: beside the original under a new id; a marker further
// off and with the next free number.
template <typename Annotation>
AnyAnnotation duplicateOf(const Annotation& annotation, const AnnotationViewModel& model) {
    if constexpr (std::is_same_v<Annotation, NumberAnnotation>) {
        AnyAnnotation copy = duplicatedAnnotation(annotation, QUuid::createUuid(),
                                                  AnnotationViewBinding::numberDuplicateOffset);
        NumberAnnotation marker = *copy.as<NumberAnnotation>();
        marker.number = model.nextNumber();
        return marker;
    } else {
        return duplicatedAnnotation(annotation, QUuid::createUuid(),
                                    AnnotationViewBinding::duplicateOffset);
    }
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
        const AnyAnnotation copy = duplicateOf(annotation, *model);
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
template AnnotationViewClosures<TextAnnotation>
AnnotationViewBinding::closures(const TextAnnotation&) const;
template AnnotationViewClosures<NumberAnnotation>
AnnotationViewBinding::closures(const NumberAnnotation&) const;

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

TextAnnotationView* AnnotationViewBinding::makeView(const TextAnnotation& annotation,
                                                    bool isSelected, QGraphicsItem* parent) const {
    return new TextAnnotationView(annotation, isSelected, closures(annotation),
                                  textInputs(annotation), controlPointSize, maxAutoExpandWidth,
                                  parent);
}

NumberAnnotationView* AnnotationViewBinding::makeView(const NumberAnnotation& annotation,
                                                      bool isSelected,
                                                      QGraphicsItem* parent) const {
    return new NumberAnnotationView(annotation, isSelected, closures(annotation),
                                    numberEditInputs(annotation), numberClosures(annotation),
                                    controlPointSize, parent);
}

void AnnotationViewBinding::rebuild(TextAnnotationView& view, const TextAnnotation& annotation,
                                    bool isSelected) const {
    view.rebuild(annotation, isSelected, closures(annotation), textInputs(annotation));
}

void AnnotationViewBinding::rebuild(NumberAnnotationView& view, const NumberAnnotation& annotation,
                                    bool isSelected) const {
    view.rebuild(annotation, isSelected, closures(annotation), numberEditInputs(annotation),
                 numberClosures(annotation));
}

TextViewInputs AnnotationViewBinding::textInputs(const TextAnnotation& annotation) const {
    AnnotationViewModel* model = model_;
    TextViewInputs inputs;
    inputs.isNewlyCreated = model->isNewlyCreatedTextAnnotation(annotation.id);
    inputs.onEditingStateChanged = [model](bool editing) {
        if (editing) {
            model->setNewlyCreatedTextAnnotationId(std::nullopt);
        }
        model->setTextEditing(editing);
    };
    return inputs;
}

NumberEditInputs AnnotationViewBinding::numberEditInputs(const NumberAnnotation& annotation) const {
    const NumberEditingState& state = model_->numberEditingState();
    NumberEditInputs inputs;
    if (state.isEditing && state.editingAnnotationId == annotation.id) {
        inputs.isEditing = true;
        inputs.editingValue = state.inputValue;
        inputs.errorMessage = state.errorMessage;
    }
    return inputs;
}

NumberMarkerClosures
AnnotationViewBinding::numberClosures(const NumberAnnotation& annotation) const {
    AnnotationViewModel* model = model_;
    const QUuid id = annotation.id;
    NumberMarkerClosures bound;
    bound.onStartEditing = [model, annotation] { model->beginNumberEdit(annotation); };
    bound.onInputChange = [model](const QString& text) {
        NumberEditingState state = model->numberEditingState();
        state.inputValue = text;
        state.errorMessage = std::nullopt;
        model->setNumberEditingState(std::move(state));
    };
    bound.onCommitEdit = [model] { model->commitNumberEdit(); };
    bound.onCancelEdit = [model] { model->setNumberEditingState({}); };
    bound.onRenumberFromHere = [model, id, number = annotation.number] {
        model->renumberNumberAnnotations(id, number);
    };
    bound.onDeleteWithRenumber = [model, id](bool renumber) {
        model->deleteAnnotation(id);
        if (renumber) {
            model->renumberNumberAnnotations(std::nullopt, 1);
        } else {
            model->recalculateNextNumber();
        }
    };
    return bound;
}

} // namespace lumadex
