#include "editor/annotation-editing/AnnotationViewModel.h"

#include <utility>

namespace lumadex {

AnnotationViewModel::AnnotationViewModel(AnnotationHistoryService* historyService, QObject* parent)
    : QObject(parent),
      historyService_(historyService), quickColors_{namedColors::red,    namedColors::orange,
                                                    namedColors::yellow, namedColors::green,
                                                    namedColors::blue,   namedColors::purple,
                                                    namedColors::pink,   namedColors::white,
                                                    namedColors::gray,   namedColors::black} {
    Q_ASSERT(historyService_ != nullptr);
    if (historyService_->parent() == nullptr) {
        historyService_->setParent(this);
    }
    publishPartState();
    // Every change of the layer is announced; the first to hear of it, the kept guide
    // candidates learn whether it was the change of one annotation alone.
    connect(this, &AnnotationViewModel::annotationsChanged, this,
            [this] { guideCandidates_.layerChanged(std::exchange(soleChangedId_, std::nullopt)); });
}

void AnnotationViewModel::publishPartState() {
    // The gesture parts own these values; the face announces every assignment under the
    // property's name.
    rubberBand_.isActive.onChange([this] { emit isSelectionRectActiveChanged(); });
    rubberBand_.start.onChange([this] { emit selectionRectStartChanged(); });
    rubberBand_.end.onChange([this] { emit selectionRectEndChanged(); });
    move_.isDragging.onChange([this] { emit isDraggingAnnotationChanged(); });
    move_.startBounds.onChange([this] { emit dragStartBoundsChanged(); });
    move_.startAnnotation.onChange([this] { emit dragStartAnnotationChanged(); });
    drawing_.isDrawing.onChange([this] { emit isDrawingChanged(); });
    drawing_.startPoint.onChange([this] { emit drawingStartPointChanged(); });
    drawing_.endPoint.onChange([this] { emit drawingEndPointChanged(); });
    drawing_.points.onChange([this] { emit currentDrawingPointsChanged(); });
    drawing_.timestamps.onChange([this] { emit currentDrawingTimestampsChanged(); });
    eraser_.position.onChange([this] { emit eraserPositionChanged(); });
    eraser_.isErasing.onChange([this] { emit isErasingChanged(); });
    numbers_.state.onChange([this] { emit numberEditingStateChanged(); });
    numbers_.nextNumber.onChange([this] { emit nextNumberChanged(); });
}

void AnnotationViewModel::recordOperation(AnnotationOperation operation) {
    historyService_->recordOperation(std::move(operation));
}

AnnotationViewModel::~AnnotationViewModel() = default;

void AnnotationViewModel::selectTool(AnnotationTool tool) {
    const AnnotationTool previous = currentTool_;
    setCurrentTool(tool);
    if (tool != previous) {
        setSelectedAnnotation(std::nullopt);
        setSelectedAnnotations({});
    }
}

void AnnotationViewModel::toggleAnnotationsVisibility() {
    setAnnotationsVisible(!annotationsVisible_);
    if (!annotationsVisible_) {
        // The multi-selection stays; showing the layer again restores no focus.
        setSelectedAnnotation(std::nullopt);
    }
}

bool AnnotationViewModel::isHoveringAnnotation() const {
    return hoveredAnnotation_.has_value();
}

bool AnnotationViewModel::shouldShowToolCursorPreview() const {
    return currentTool_ != AnnotationTool::select && !isDrawing() && !isErasing() &&
           !isDraggingAnnotation() && cursorPosition_.has_value() && annotationsVisible_ &&
           !isHoveringAnnotation();
}

bool AnnotationViewModel::isShapeToolSelected() const {
    return isShapeTool(currentTool_);
}

std::optional<BlurAnnotation> AnnotationViewModel::selectedBlurAnnotation() const {
    if (selectedAnnotation_) {
        if (const auto* blur = selectedAnnotation_->as<BlurAnnotation>()) {
            return *blur;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnnotationViewModel::indexOf(const QUuid& id) const {
    for (std::size_t i = 0; i < annotations_.size(); ++i) {
        if (annotations_[i].id() == id) {
            return i;
        }
    }
    return std::nullopt;
}

void AnnotationViewModel::refreshSelectedAnnotation(const AnyAnnotation& annotation) {
    if (selectedAnnotation_ && selectedAnnotation_->id() == annotation.id()) {
        setSelectedAnnotation(annotation);
    }
}

} // namespace lumadex
