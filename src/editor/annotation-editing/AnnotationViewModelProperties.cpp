#include "editor/annotation-editing/AnnotationViewModel.h"

// The setters of the published properties. Each assigns and notifies, also when the value
// stays the same: views redraw on every assignment, as the rest of the editor expects. A value
// a gesture part owns is assigned to its cell, which notifies through publishPartState.

namespace lumadex {

void AnnotationViewModel::setAnnotations(std::vector<AnyAnnotation> value) {
    annotations_ = std::move(value);
    emit annotationsChanged();
}

void AnnotationViewModel::setSelectedAnnotation(std::optional<AnyAnnotation> value) {
    selectedAnnotation_ = std::move(value);
    emit selectedAnnotationChanged();
}

void AnnotationViewModel::setSelectedAnnotations(QSet<QUuid> value) {
    selectedAnnotations_ = std::move(value);
    emit selectedAnnotationsChanged();
}

void AnnotationViewModel::setMultiSelectMode(bool value) {
    isMultiSelectMode_ = value;
    emit isMultiSelectModeChanged();
}

void AnnotationViewModel::setSelectionRectActive(bool value) {
    rubberBand_.isActive.set(value);
}

void AnnotationViewModel::setSelectionRectStart(std::optional<QPointF> value) {
    rubberBand_.start.set(std::move(value));
}

void AnnotationViewModel::setSelectionRectEnd(std::optional<QPointF> value) {
    rubberBand_.end.set(std::move(value));
}

void AnnotationViewModel::setCurrentTool(AnnotationTool value) {
    currentTool_ = value;
    emit currentToolChanged();
}

void AnnotationViewModel::setDraggingAnnotation(bool value) {
    move_.isDragging.set(value);
}

void AnnotationViewModel::setResizingViaControlPoint(bool value) {
    isResizingViaControlPoint_ = value;
    emit isResizingViaControlPointChanged();
}

void AnnotationViewModel::setDragStartBounds(std::optional<QRectF> value) {
    move_.startBounds.set(std::move(value));
}

void AnnotationViewModel::setToolSettings(ToolSettings value) {
    toolSettings_ = std::move(value);
    emit toolSettingsChanged();
}

void AnnotationViewModel::setDrawing(bool value) {
    drawing_.isDrawing.set(value);
}

void AnnotationViewModel::setCurrentDrawingPoints(std::vector<QPointF> value) {
    drawing_.points.set(std::move(value));
}

void AnnotationViewModel::setCurrentDrawingTimestamps(std::vector<double> value) {
    drawing_.timestamps.set(std::move(value));
}

void AnnotationViewModel::setNewlyCreatedTextAnnotationId(std::optional<QUuid> value) {
    newlyCreatedTextAnnotationId_ = std::move(value);
    emit newlyCreatedTextAnnotationIdChanged();
}

void AnnotationViewModel::setTextEditing(bool value) {
    isTextEditing_ = value;
    emit isTextEditingChanged();
}

void AnnotationViewModel::setDrawingStartPoint(std::optional<QPointF> value) {
    drawing_.startPoint.set(std::move(value));
}

void AnnotationViewModel::setDrawingEndPoint(std::optional<QPointF> value) {
    drawing_.endPoint.set(std::move(value));
}

void AnnotationViewModel::setEraserPosition(std::optional<QPointF> value) {
    eraser_.position.set(std::move(value));
}

void AnnotationViewModel::setErasing(bool value) {
    eraser_.isErasing.set(value);
}

void AnnotationViewModel::setNextNumber(qint64 value) {
    numbers_.nextNumber.set(value);
}

void AnnotationViewModel::setNumberEditingState(NumberEditingState value) {
    numbers_.state.set(std::move(value));
}

void AnnotationViewModel::setAutoSwitchToSelect(bool value) {
    autoSwitchToSelect_ = value;
    emit autoSwitchToSelectChanged();
}

void AnnotationViewModel::setAnnotationsVisible(bool value) {
    annotationsVisible_ = value;
    emit annotationsVisibleChanged();
}

void AnnotationViewModel::setCursorPosition(std::optional<QPointF> value) {
    cursorPosition_ = std::move(value);
    emit cursorPositionChanged();
}

void AnnotationViewModel::setHoveredAnnotation(std::optional<AnyAnnotation> value) {
    hoveredAnnotation_ = std::move(value);
    emit hoveredAnnotationChanged();
}

void AnnotationViewModel::setDragStartAnnotation(std::optional<AnyAnnotation> value) {
    move_.startAnnotation.set(std::move(value));
}

void AnnotationViewModel::setActiveAlignmentGuides(std::vector<AlignmentGuide> value) {
    activeAlignmentGuides_ = std::move(value);
    emit activeAlignmentGuidesChanged();
}

} // namespace lumadex
