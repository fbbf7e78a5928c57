#include "editor/annotation-editing/AnnotationViewModel.h"

// The setters of the published properties. Each assigns and notifies, also when the value
// stays the same: views redraw on every assignment, as the rest of the editor expects.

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
    isSelectionRectActive_ = value;
    emit isSelectionRectActiveChanged();
}

void AnnotationViewModel::setSelectionRectStart(std::optional<QPointF> value) {
    selectionRectStart_ = std::move(value);
    emit selectionRectStartChanged();
}

void AnnotationViewModel::setSelectionRectEnd(std::optional<QPointF> value) {
    selectionRectEnd_ = std::move(value);
    emit selectionRectEndChanged();
}

void AnnotationViewModel::setCurrentTool(AnnotationTool value) {
    currentTool_ = value;
    emit currentToolChanged();
}

void AnnotationViewModel::setDraggingAnnotation(bool value) {
    isDraggingAnnotation_ = value;
    emit isDraggingAnnotationChanged();
}

void AnnotationViewModel::setResizingViaControlPoint(bool value) {
    isResizingViaControlPoint_ = value;
    emit isResizingViaControlPointChanged();
}

void AnnotationViewModel::setDragStartBounds(std::optional<QRectF> value) {
    dragStartBounds_ = std::move(value);
    emit dragStartBoundsChanged();
}

void AnnotationViewModel::setToolSettings(ToolSettings value) {
    toolSettings_ = std::move(value);
    emit toolSettingsChanged();
}

void AnnotationViewModel::setDrawing(bool value) {
    isDrawing_ = value;
    emit isDrawingChanged();
}

void AnnotationViewModel::setCurrentDrawingPoints(std::vector<QPointF> value) {
    currentDrawingPoints_ = std::move(value);
    emit currentDrawingPointsChanged();
}

void AnnotationViewModel::setCurrentDrawingTimestamps(std::vector<double> value) {
    currentDrawingTimestamps_ = std::move(value);
    emit currentDrawingTimestampsChanged();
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
    drawingStartPoint_ = std::move(value);
    emit drawingStartPointChanged();
}

void AnnotationViewModel::setDrawingEndPoint(std::optional<QPointF> value) {
    drawingEndPoint_ = std::move(value);
    emit drawingEndPointChanged();
}

void AnnotationViewModel::setEraserPosition(std::optional<QPointF> value) {
    eraserPosition_ = std::move(value);
    emit eraserPositionChanged();
}

void AnnotationViewModel::setErasing(bool value) {
    isErasing_ = value;
    emit isErasingChanged();
}

void AnnotationViewModel::setNextNumber(qint64 value) {
    nextNumber_ = value;
    emit nextNumberChanged();
}

void AnnotationViewModel::setNumberEditingState(NumberEditingState value) {
    numberEditingState_ = std::move(value);
    emit numberEditingStateChanged();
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
    dragStartAnnotation_ = std::move(value);
    emit dragStartAnnotationChanged();
}

void AnnotationViewModel::setActiveAlignmentGuides(std::vector<AlignmentGuide> value) {
    activeAlignmentGuides_ = std::move(value);
    emit activeAlignmentGuidesChanged();
}

} // namespace lumadex
