#pragma once

#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-editing/NumberEditingState.h"
#include "editor/annotation-editing/ToolSettings.h"
#include "model/AlignmentGuide.h"
#include "model/AnnotationOperation.h"
#include "model/AnyAnnotation.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QUuid>
#include <cstddef>
#include <optional>
#include <vector>

namespace lumadex {

// The state of one annotation layer and the one object through which views and commands
// change it: the annotations in stacking order, the selection, the tool and its style, the
// gesture under way, inline text and number editing, the next marker number, visibility,
// hover and alignment guides. Every assignment of a published property notifies, also when
// the value does not change. GUI thread only.
//
// The operations live in one file per concern: AnnotationViewModel.cpp (construction, tools,
// visibility and the hover predicates), AnnotationViewModelProperties.cpp (the setters),
// AnnotationViewModelChanges.cpp (recorded changes) and AnnotationViewModelHistory.cpp
// (changes without recording: undo, redo and replacing the whole layer).
//
// Not built yet: hit testing, selection and moving, drawing and erasing, number editing,
// alignment guides and the stroke optimiser. Their fields are here already; the operations
// join in files of their own.
class AnnotationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<AnyAnnotation> annotations READ annotations WRITE setAnnotations NOTIFY
                   annotationsChanged)
    Q_PROPERTY(std::optional<AnyAnnotation> selectedAnnotation READ selectedAnnotation WRITE
                   setSelectedAnnotation NOTIFY selectedAnnotationChanged)
    Q_PROPERTY(QSet<QUuid> selectedAnnotations READ selectedAnnotations WRITE setSelectedAnnotations
                   NOTIFY selectedAnnotationsChanged)
    Q_PROPERTY(bool isMultiSelectMode READ isMultiSelectMode WRITE setMultiSelectMode NOTIFY
                   isMultiSelectModeChanged)
    Q_PROPERTY(bool isSelectionRectActive READ isSelectionRectActive WRITE setSelectionRectActive
                   NOTIFY isSelectionRectActiveChanged)
    Q_PROPERTY(std::optional<QPointF> selectionRectStart READ selectionRectStart WRITE
                   setSelectionRectStart NOTIFY selectionRectStartChanged)
    Q_PROPERTY(std::optional<QPointF> selectionRectEnd READ selectionRectEnd WRITE
                   setSelectionRectEnd NOTIFY selectionRectEndChanged)
    Q_PROPERTY(
        AnnotationTool currentTool READ currentTool WRITE setCurrentTool NOTIFY currentToolChanged)
    Q_PROPERTY(bool isDraggingAnnotation READ isDraggingAnnotation WRITE setDraggingAnnotation
                   NOTIFY isDraggingAnnotationChanged)
    Q_PROPERTY(bool isResizingViaControlPoint READ isResizingViaControlPoint WRITE
                   setResizingViaControlPoint NOTIFY isResizingViaControlPointChanged)
    Q_PROPERTY(std::optional<QRectF> dragStartBounds READ dragStartBounds WRITE setDragStartBounds
                   NOTIFY dragStartBoundsChanged)
    Q_PROPERTY(ToolSettings toolSettings READ toolSettings WRITE setToolSettings NOTIFY
                   toolSettingsChanged)
    Q_PROPERTY(bool isDrawing READ isDrawing WRITE setDrawing NOTIFY isDrawingChanged)
    Q_PROPERTY(std::vector<QPointF> currentDrawingPoints READ currentDrawingPoints WRITE
                   setCurrentDrawingPoints NOTIFY currentDrawingPointsChanged)
    Q_PROPERTY(std::vector<double> currentDrawingTimestamps READ currentDrawingTimestamps WRITE
                   setCurrentDrawingTimestamps NOTIFY currentDrawingTimestampsChanged)
    Q_PROPERTY(std::optional<QUuid> newlyCreatedTextAnnotationId READ newlyCreatedTextAnnotationId
                   WRITE setNewlyCreatedTextAnnotationId NOTIFY newlyCreatedTextAnnotationIdChanged)
    Q_PROPERTY(
        bool isTextEditing READ isTextEditing WRITE setTextEditing NOTIFY isTextEditingChanged)
    Q_PROPERTY(std::optional<QPointF> drawingStartPoint READ drawingStartPoint WRITE
                   setDrawingStartPoint NOTIFY drawingStartPointChanged)
    Q_PROPERTY(std::optional<QPointF> drawingEndPoint READ drawingEndPoint WRITE setDrawingEndPoint
                   NOTIFY drawingEndPointChanged)
    Q_PROPERTY(std::optional<QPointF> eraserPosition READ eraserPosition WRITE setEraserPosition
                   NOTIFY eraserPositionChanged)
    Q_PROPERTY(bool isErasing READ isErasing WRITE setErasing NOTIFY isErasingChanged)
    Q_PROPERTY(qint64 nextNumber READ nextNumber WRITE setNextNumber NOTIFY nextNumberChanged)
    Q_PROPERTY(NumberEditingState numberEditingState READ numberEditingState WRITE
                   setNumberEditingState NOTIFY numberEditingStateChanged)
    Q_PROPERTY(bool autoSwitchToSelect READ autoSwitchToSelect WRITE setAutoSwitchToSelect NOTIFY
                   autoSwitchToSelectChanged)
    Q_PROPERTY(bool annotationsVisible READ annotationsVisible WRITE setAnnotationsVisible NOTIFY
                   annotationsVisibleChanged)
    Q_PROPERTY(std::optional<QPointF> cursorPosition READ cursorPosition WRITE setCursorPosition
                   NOTIFY cursorPositionChanged)
    Q_PROPERTY(std::optional<AnyAnnotation> hoveredAnnotation READ hoveredAnnotation WRITE
                   setHoveredAnnotation NOTIFY hoveredAnnotationChanged)
    Q_PROPERTY(std::optional<AnyAnnotation> dragStartAnnotation READ dragStartAnnotation WRITE
                   setDragStartAnnotation NOTIFY dragStartAnnotationChanged)
    Q_PROPERTY(std::vector<AlignmentGuide> activeAlignmentGuides READ activeAlignmentGuides WRITE
                   setActiveAlignmentGuides NOTIFY activeAlignmentGuidesChanged)

public:
    // Takes a fresh undo log made by the caller; a service without a parent becomes a child of
    // the view model.
    explicit AnnotationViewModel(AnnotationHistoryService* historyService,
                                 QObject* parent = nullptr);
    ~AnnotationViewModel() override;

    const std::vector<AnyAnnotation>& annotations() const { return annotations_; }
    const std::optional<AnyAnnotation>& selectedAnnotation() const { return selectedAnnotation_; }
    const QSet<QUuid>& selectedAnnotations() const { return selectedAnnotations_; }
    bool isMultiSelectMode() const { return isMultiSelectMode_; }
    bool isSelectionRectActive() const { return isSelectionRectActive_; }
    const std::optional<QPointF>& selectionRectStart() const { return selectionRectStart_; }
    const std::optional<QPointF>& selectionRectEnd() const { return selectionRectEnd_; }
    AnnotationTool currentTool() const { return currentTool_; }
    bool isDraggingAnnotation() const { return isDraggingAnnotation_; }
    bool isResizingViaControlPoint() const { return isResizingViaControlPoint_; }
    const std::optional<QRectF>& dragStartBounds() const { return dragStartBounds_; }
    const ToolSettings& toolSettings() const { return toolSettings_; }
    bool isDrawing() const { return isDrawing_; }
    const std::vector<QPointF>& currentDrawingPoints() const { return currentDrawingPoints_; }
    const std::vector<double>& currentDrawingTimestamps() const {
        return currentDrawingTimestamps_;
    }
    const std::optional<QUuid>& newlyCreatedTextAnnotationId() const {
        return newlyCreatedTextAnnotationId_;
    }
    bool isTextEditing() const { return isTextEditing_; }
    const std::optional<QPointF>& drawingStartPoint() const { return drawingStartPoint_; }
    const std::optional<QPointF>& drawingEndPoint() const { return drawingEndPoint_; }
    const std::optional<QPointF>& eraserPosition() const { return eraserPosition_; }
    bool isErasing() const { return isErasing_; }
    qint64 nextNumber() const { return nextNumber_; }
    const NumberEditingState& numberEditingState() const { return numberEditingState_; }
    bool autoSwitchToSelect() const { return autoSwitchToSelect_; }
    bool annotationsVisible() const { return annotationsVisible_; }
    const std::optional<QPointF>& cursorPosition() const { return cursorPosition_; }
    const std::optional<AnyAnnotation>& hoveredAnnotation() const { return hoveredAnnotation_; }
    const std::optional<AnyAnnotation>& dragStartAnnotation() const { return dragStartAnnotation_; }
    const std::vector<AlignmentGuide>& activeAlignmentGuides() const {
        return activeAlignmentGuides_;
    }

    void setAnnotations(std::vector<AnyAnnotation> value);
    void setSelectedAnnotation(std::optional<AnyAnnotation> value);
    void setSelectedAnnotations(QSet<QUuid> value);
    void setMultiSelectMode(bool value);
    void setSelectionRectActive(bool value);
    void setSelectionRectStart(std::optional<QPointF> value);
    void setSelectionRectEnd(std::optional<QPointF> value);
    void setCurrentTool(AnnotationTool value);
    void setDraggingAnnotation(bool value);
    void setResizingViaControlPoint(bool value);
    void setDragStartBounds(std::optional<QRectF> value);
    void setToolSettings(ToolSettings value);
    void setDrawing(bool value);
    void setCurrentDrawingPoints(std::vector<QPointF> value);
    void setCurrentDrawingTimestamps(std::vector<double> value);
    void setNewlyCreatedTextAnnotationId(std::optional<QUuid> value);
    void setTextEditing(bool value);
    void setDrawingStartPoint(std::optional<QPointF> value);
    void setDrawingEndPoint(std::optional<QPointF> value);
    void setEraserPosition(std::optional<QPointF> value);
    void setErasing(bool value);
    void setNextNumber(qint64 value);
    void setNumberEditingState(NumberEditingState value);
    void setAutoSwitchToSelect(bool value);
    void setAnnotationsVisible(bool value);
    void setCursorPosition(std::optional<QPointF> value);
    void setHoveredAnnotation(std::optional<AnyAnnotation> value);
    void setDragStartAnnotation(std::optional<AnyAnnotation> value);
    void setActiveAlignmentGuides(std::vector<AlignmentGuide> value);

    AnnotationHistoryService& historyService() const { return *historyService_; }
    // Red, orange, yellow, green, blue, purple, pink, white, gray and black.
    const std::vector<CodableColor>& quickColors() const { return quickColors_; }

    // Tools, visibility and what the pointer is over.
    void selectTool(AnnotationTool tool);
    void toggleAnnotationsVisibility();
    bool isHoveringAnnotation() const;
    bool shouldShowToolCursorPreview() const;
    bool isShapeToolSelected() const;
    std::optional<BlurAnnotation> selectedBlurAnnotation() const;

    // Recorded changes: each records one operation per annotation that changed, none for an
    // annotation left equal to what it was.
    void updateAnnotation(const AnyAnnotation& annotation);
    void updateColor(const CodableColor& color);
    void updateColorForSelectedAnnotations(const CodableColor& color);
    void updateStrokeSize(StrokeSize size);
    void updateStrokeSizeForSelectedAnnotations(StrokeSize size);
    void updateFillMode(FillMode mode);
    void addAnnotation(const AnyAnnotation& annotation);
    void deleteAnnotation(const QUuid& id);
    void deleteSelectedAnnotations();
    void deleteMultipleSelectedAnnotations();
    void bringToFront(const QUuid& id);
    void sendToBack(const QUuid& id);
    void bringSelectedToFront();
    void sendSelectedToBack();

    // Changes that record nothing: undo, redo and the live move use them.
    void applyUndo(const AnnotationOperation& operation);
    void applyRedo(const AnnotationOperation& operation);
    void replaceAnnotationWithoutHistory(const AnyAnnotation& annotation);
    void removeAnnotationWithoutHistory(const QUuid& id);
    void insertAnnotationWithoutHistory(const AnyAnnotation& annotation);
    void moveAnnotationWithoutHistory(const QUuid& id, std::int64_t targetIndex);

    // Replaces the whole layer (loading an edit, markers drawn before a capture, redaction).
    // The undo log is emptied, since its operations describe a layer that is gone; the
    // selection keeps only ids still placed; nextNumber rises past the highest marker.
    void replaceAllAnnotations(std::vector<AnyAnnotation> annotations);

signals:
    void annotationsChanged();
    void selectedAnnotationChanged();
    void selectedAnnotationsChanged();
    void isMultiSelectModeChanged();
    void isSelectionRectActiveChanged();
    void selectionRectStartChanged();
    void selectionRectEndChanged();
    void currentToolChanged();
    void isDraggingAnnotationChanged();
    void isResizingViaControlPointChanged();
    void dragStartBoundsChanged();
    void toolSettingsChanged();
    void isDrawingChanged();
    void currentDrawingPointsChanged();
    void currentDrawingTimestampsChanged();
    void newlyCreatedTextAnnotationIdChanged();
    void isTextEditingChanged();
    void drawingStartPointChanged();
    void drawingEndPointChanged();
    void eraserPositionChanged();
    void isErasingChanged();
    void nextNumberChanged();
    void numberEditingStateChanged();
    void autoSwitchToSelectChanged();
    void annotationsVisibleChanged();
    void cursorPositionChanged();
    void hoveredAnnotationChanged();
    void dragStartAnnotationChanged();
    void activeAlignmentGuidesChanged();

private:
    std::optional<std::size_t> indexOf(const QUuid& id) const;
    // Assigns `annotation` to the selection's copy when the selection has its id.
    void refreshSelectedAnnotation(const AnyAnnotation& annotation);
    // Raises nextNumber past a numbered marker's number.
    void raiseNextNumberFor(const AnyAnnotation& annotation);
    // Applies `change` to a copy of each element of the multi-selection, writes it back and
    // records one modify for every element that changed.
    template <typename Change> void restyleSelectedAnnotations(Change change);

    std::vector<AnyAnnotation>
        annotations_; // the placed annotations in stacking order, the last one on top
    std::optional<AnyAnnotation>
        selectedAnnotation_; // a copy of the element that handles, style controls and keys act on
    QSet<QUuid> selectedAnnotations_;           // ids of a multi-selection
    bool isMultiSelectMode_{false};             // Shift is held during the canvas's click or drag
    bool isSelectionRectActive_{false};         // a rubber band is being dragged
    std::optional<QPointF> selectionRectStart_; // the rubber band's fixed corner
    std::optional<QPointF> selectionRectEnd_;   // the rubber band's moving corner
    AnnotationTool currentTool_{
        AnnotationTool::select};            // the active tool; change it through selectTool
    bool isDraggingAnnotation_{false};      // the selected annotation is being moved
    bool isResizingViaControlPoint_{false}; // a resize or rotation handle is being dragged
    std::optional<QRectF> dragStartBounds_; // bounds of the moved annotation when the move began
    ToolSettings toolSettings_{ToolSettings::defaultSettings()}; // style of new annotations
    bool isDrawing_{false};                                      // a drawing gesture is under way
    std::vector<QPointF> currentDrawingPoints_;                  // points of the stroke being drawn
    std::vector<double> currentDrawingTimestamps_; // seconds since 1970 of each of those points
    std::optional<QUuid> newlyCreatedTextAnnotationId_; // the text annotation just placed
    bool isTextEditing_{false};                         // a text annotation is being edited inline
    std::optional<QPointF> drawingStartPoint_;          // where the drawing drag began
    std::optional<QPointF> drawingEndPoint_;            // where the drawing drag is now
    std::optional<QPointF> eraserPosition_; // centre of the eraser during an erasing drag
    bool isErasing_{false};                 // an erasing drag is under way
    qint64 nextNumber_{1};                  // the number the next numbered marker gets
    NumberEditingState numberEditingState_; // inline editing of a marker's number
    bool autoSwitchToSelect_{false};        // return to select after a gesture placed an annotation
    bool annotationsVisible_{true};         // whether the layer is shown
    std::optional<QPointF> cursorPosition_; // the pointer over the canvas
    std::optional<AnyAnnotation> hoveredAnnotation_; // the topmost annotation under the pointer
    std::optional<AnyAnnotation>
        dragStartAnnotation_; // the moved annotation as it was when the move began
    std::vector<AlignmentGuide> activeAlignmentGuides_; // guides shown while an annotation is moved

    AnnotationHistoryService* historyService_;
    std::vector<CodableColor> quickColors_;
};

} // namespace lumadex
