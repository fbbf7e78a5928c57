#include "editor/annotation-editing/AnnotationViewModel.h"

#include "editor/annotation-editing/MarkerNumbers.h"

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
    return currentTool_ != AnnotationTool::select && !isDrawing_ && !isErasing_ &&
           !isDraggingAnnotation_ && cursorPosition_.has_value() && annotationsVisible_ &&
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

void AnnotationViewModel::raiseNextNumberFor(const AnyAnnotation& annotation) {
    if (const auto* marker = annotation.as<NumberAnnotation>()) {
        if (marker->number >= nextNumber_) {
            setNextNumber(markerNumbers::successor(marker->number));
        }
    }
}

} // namespace lumadex
