#pragma once

#include "editor/annotation-editing/AlignmentGuideService.h"
#include "editor/annotation-editing/AnnotationDrawing.h"
#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/AnnotationEraser.h"
#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationMove.h"
#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-editing/BrushStrokeOptimizer.h"
#include "editor/annotation-editing/GuideCandidates.h"
#include "editor/annotation-editing/NumberEditingState.h"
#include "editor/annotation-editing/NumberMarkerEditing.h"
#include "editor/annotation-editing/RubberBandSelection.h"
#include "editor/annotation-editing/ToolSettings.h"
#include "model/AlignmentGuide.h"
#include "model/AnnotationOperation.h"
#include "model/AnyAnnotation.h"
#include "model/CanvasToImageMapping.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QUuid>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadex {

// The state of one annotation layer and the one object through which views and commands
// change it: the annotations in stacking order, the selection, the tool and its style, the
// gesture under way, inline text and number editing, the next marker number, visibility,
// hover and alignment guides. Every assignment of a published property notifies, also when
// the value does not change. GUI thread only.
//
// It is a face: it keeps the layer, the selection and the tool, records every change in the
// undo log, and forwards each gesture to a part object it owns (see src/editor/README.md):
// RubberBandSelection, AnnotationMove, AnnotationDrawing, AnnotationEraser and
// NumberMarkerEditing. A part keeps its gesture's state in PublishedValue cells that the face
// publishes under the property names below, and changes the layer only through the face's
// AnnotationEditingHost side. The face's own operations live in one file per concern:
// AnnotationViewModel.cpp (construction, tools, visibility and the hover predicates),
// AnnotationViewModelProperties.cpp (the setters), AnnotationViewModelChanges.cpp (recorded
// changes), AnnotationViewModelHistory.cpp (changes without recording: undo, redo and
// replacing the whole layer), AnnotationViewModelHitTesting.cpp (what lies under the pointer
// or the eraser), AnnotationViewModelSelection.cpp (selection),
// AnnotationViewModelGestures.cpp (the operations forwarded to the gesture parts) and
// AnnotationViewModelAlignment.cpp (alignment guides, aligning and distributing the
// multi-selection).
//
// Spaces: every annotation is in canvas points except blur regions, which are stored in the
// screenshot's image points. Every geometric query (hit tests, eraser, rubber band, union
// frame) compares blur regions by their bounds mapped onto the canvas through
// canvasToImageMapping; stored values keep their space.
class AnnotationViewModel : public QObject, private AnnotationEditingHost {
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

    const std::vector<AnyAnnotation>& annotations() const override { return annotations_; }
    const std::optional<AnyAnnotation>& selectedAnnotation() const override {
        return selectedAnnotation_;
    }
    const QSet<QUuid>& selectedAnnotations() const override { return selectedAnnotations_; }
    bool isMultiSelectMode() const { return isMultiSelectMode_; }
    bool isSelectionRectActive() const { return rubberBand_.isActive.get(); }
    const std::optional<QPointF>& selectionRectStart() const { return rubberBand_.start.get(); }
    const std::optional<QPointF>& selectionRectEnd() const { return rubberBand_.end.get(); }
    AnnotationTool currentTool() const override { return currentTool_; }
    bool isDraggingAnnotation() const { return move_.isDragging.get(); }
    bool isResizingViaControlPoint() const { return isResizingViaControlPoint_; }
    const std::optional<QRectF>& dragStartBounds() const { return move_.startBounds.get(); }
    const ToolSettings& toolSettings() const override { return toolSettings_; }
    bool isDrawing() const { return drawing_.isDrawing.get(); }
    const std::vector<QPointF>& currentDrawingPoints() const { return drawing_.points.get(); }
    const std::vector<double>& currentDrawingTimestamps() const {
        return drawing_.timestamps.get();
    }
    const std::optional<QUuid>& newlyCreatedTextAnnotationId() const {
        return newlyCreatedTextAnnotationId_;
    }
    bool isTextEditing() const { return isTextEditing_; }
    const std::optional<QPointF>& drawingStartPoint() const { return drawing_.startPoint.get(); }
    const std::optional<QPointF>& drawingEndPoint() const { return drawing_.endPoint.get(); }
    const std::optional<QPointF>& eraserPosition() const { return eraser_.position.get(); }
    bool isErasing() const { return eraser_.isErasing.get(); }
    qint64 nextNumber() const override { return numbers_.nextNumber.get(); }
    const NumberEditingState& numberEditingState() const { return numbers_.state.get(); }
    bool autoSwitchToSelect() const override { return autoSwitchToSelect_; }
    bool annotationsVisible() const override { return annotationsVisible_; }
    const std::optional<QPointF>& cursorPosition() const { return cursorPosition_; }
    const std::optional<AnyAnnotation>& hoveredAnnotation() const { return hoveredAnnotation_; }
    const std::optional<AnyAnnotation>& dragStartAnnotation() const {
        return move_.startAnnotation.get();
    }
    const std::vector<AlignmentGuide>& activeAlignmentGuides() const {
        return activeAlignmentGuides_;
    }

    void setAnnotations(std::vector<AnyAnnotation> value);
    void setSelectedAnnotation(std::optional<AnyAnnotation> value) override;
    void setSelectedAnnotations(QSet<QUuid> value) override;
    void setMultiSelectMode(bool value);
    void setSelectionRectActive(bool value);
    void setSelectionRectStart(std::optional<QPointF> value);
    void setSelectionRectEnd(std::optional<QPointF> value);
    void setCurrentTool(AnnotationTool value) override;
    void setDraggingAnnotation(bool value);
    void setResizingViaControlPoint(bool value);
    void setDragStartBounds(std::optional<QRectF> value);
    void setToolSettings(ToolSettings value);
    void setDrawing(bool value);
    void setCurrentDrawingPoints(std::vector<QPointF> value);
    void setCurrentDrawingTimestamps(std::vector<double> value);
    void setNewlyCreatedTextAnnotationId(std::optional<QUuid> value) override;
    void setTextEditing(bool value) override;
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
    void updateAnnotation(const AnyAnnotation& annotation) override;
    void updateColor(const CodableColor& color);
    void updateColorForSelectedAnnotations(const CodableColor& color);
    void updateStrokeSize(StrokeSize size);
    void updateStrokeSizeForSelectedAnnotations(StrokeSize size);
    void updateFillMode(FillMode mode);
    void addAnnotation(const AnyAnnotation& annotation) override;
    void deleteAnnotation(const QUuid& id) override;
    void deleteSelectedAnnotations();
    void deleteMultipleSelectedAnnotations();
    void bringToFront(const QUuid& id);
    void sendToBack(const QUuid& id);
    void bringSelectedToFront();
    void sendSelectedToBack();

    // Changes that record nothing: undo, redo and the live move use them.
    void applyUndo(const AnnotationOperation& operation);
    void applyRedo(const AnnotationOperation& operation);
    void replaceAnnotationWithoutHistory(const AnyAnnotation& annotation) override;
    void removeAnnotationWithoutHistory(const QUuid& id);
    void insertAnnotationWithoutHistory(const AnyAnnotation& annotation);
    void moveAnnotationWithoutHistory(const QUuid& id, std::int64_t targetIndex);

    // Where the canvas lies in the screenshot's image space, set by the editor canvas whenever
    // its size or the screenshot's place changes. None (or an invalid mapping): blur regions
    // are taken to be in canvas points.
    const std::optional<CanvasToImageMapping>& canvasToImageMapping() const {
        return canvasToImageMapping_;
    }
    void setCanvasToImageMapping(std::optional<CanvasToImageMapping> mapping);
    // The annotation's bounds on the canvas: a blur region's mapped from image points, every
    // other kind's as they are.
    QRectF canvasBounds(const AnyAnnotation& annotation) const override;

    // Hit testing; points and radii in canvas points. Hidden annotations are hit too: callers
    // decide.
    // Whether a click lands on the annotation: its bounds grown by 10 points, turned with a
    // rotated rectangle or text box, half-open.
    bool annotationContainsPoint(const AnyAnnotation& annotation, QPointF point) const;
    // Every annotation whose click area holds the point, topmost first.
    std::vector<AnyAnnotation> annotationsAtPoint(QPointF point) const;
    // The topmost annotation whose click area holds the point (hover).
    std::optional<AnyAnnotation> topAnnotationAtPoint(QPointF point) const;
    // Whether the eraser's circle touches the annotation's drawn shape.
    bool annotationIntersectsEraser(const AnyAnnotation& annotation, QPointF center,
                                    double radius) const;

    // Selection. The focus (selectedAnnotation) is what handles, style controls, keys and a
    // move act on; the multi-selection (selectedAnnotations) is what alignment, the group frame
    // and group deletion act on.
    // Focuses the annotation (none clears the focus); outside multi-select mode the
    // multi-selection becomes just that annotation. A focused rectangle or circle hands its fill
    // mode to the tool settings.
    void selectAnnotation(const std::optional<AnyAnnotation>& annotation) override;
    void addAnnotationToSelection(const AnyAnnotation& annotation);
    // Removing the focused annotation moves the focus to a remaining member, or clears it.
    void removeAnnotationFromSelection(const QUuid& id);
    void toggleAnnotationSelection(const AnyAnnotation& annotation);
    void selectAllAnnotations();
    // Option-click: the topmost annotation under the point, or, when the focus is among them,
    // the next one below it, wrapping to the top. False (and the focus cleared) over nothing.
    bool selectAnnotationAtPoint(QPointF point);
    // The union of the multi-selection's bounds on the canvas; none when no member is placed.
    std::optional<QRectF> selectedAnnotationsBounds() const;

    // Rubber band.
    void beginSelectionRect(QPointF point);
    // Selects what the band touches when it is more than 5 by 5 points, then resets it.
    void endSelectionRect();
    void resetSelectionRect();
    std::optional<QRectF> selectionRect() const;
    // Adds every annotation whose plain bounds touch the rectangle to the multi-selection and
    // focuses the topmost member.
    void selectAnnotationsInRect(const QRectF& rect);

    // Moving the focused annotation: begin, any number of steps, end. Each step's translation
    // is measured from where the move began, in the annotation's own space (image points for a
    // blur region). The end records one modify when the bounds changed.
    void beginDraggingAnnotation();
    void dragSelectedAnnotation(QSizeF translation);
    void endDraggingAnnotation();

    // Drawing gestures, points in canvas points.
    void startDrawing(QPointF point);
    void continueDrawing(QPointF point);
    // Adds and selects the annotation the gesture made, if any; always ends the gesture.
    void finishDrawing();
    void resetDrawingState();
    // What the current tool makes of a drag from `start` to `end` (and, for strokes, of the
    // gesture's samples), without adding it; none when the drag is too small for the tool. A
    // blur region comes back in image points.
    std::optional<AnyAnnotation> createAnnotationFromDrawing(QPointF start, QPointF end) const;
    // Places, adds and selects a 150 by 40 text box with its top-left corner at the click.
    AnyAnnotation createTextAnnotation(QPointF point);
    // Deletes every annotation the eraser's circle touches, one recorded delete each.
    void eraseAnnotations(QPointF point, double radius);
    bool isNewlyCreatedTextAnnotation(const QUuid& id) const;
    const BrushStrokeOptimizerProtocol& brushStrokeOptimizer() const {
        return drawing_.optimizer();
    }

    // Numbered markers.
    void beginNumberEdit(const NumberAnnotation& annotation);
    // Applies the typed number to the marker being edited (one recorded modify), or sets the
    // error message and stays open when the text is not a positive integer.
    void commitNumberEdit();
    // Numbers the markers consecutively from `startingAt`, in order of their current numbers
    // (ties in stacking order), from the marker `from` on (all with none); one recorded modify
    // per marker that changes; then recalculates nextNumber.
    void renumberNumberAnnotations(const std::optional<QUuid>& from, std::int64_t startingAt);
    // nextNumber = the highest marker number + 1 (1 without markers).
    void recalculateNextNumber();

    // Alignment guides. The canvas calls updateAlignmentGuides with the focused annotation's
    // bounds after each drag step, snapToAlignmentGuides when the drag ends, and then empties
    // activeAlignmentGuides. Without a focused annotation the guides are emptied.
    void updateAlignmentGuides(const QRectF& frame);
    // The frame snapped onto the active guides; changes nothing.
    QRectF snapToAlignmentGuides(const QRectF& frame) const;
    // Aligns (two or more) or distributes (three or more) the placed members of the
    // multi-selection on the canvas, one recorded modify per annotation that moved. The
    // selection stays; the focus's copy is refreshed.
    void alignSelectedAnnotations(AlignmentType type);
    void distributeSelectedAnnotations(DistributionType type);
    const AlignmentGuideServiceProtocol& alignmentService() const { return *alignmentService_; }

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
    // The host side the gesture parts use beyond the public operations above.
    void recordOperation(AnnotationOperation operation) override;
    QRectF canvasRectToImage(const QRectF& canvasRect) const override;
    // Attaches each part's published cells to their change signals.
    void publishPartState();

    std::optional<std::size_t> indexOf(const QUuid& id) const;
    // Assigns `annotation` to the selection's copy when the selection has its id.
    void refreshSelectedAnnotation(const AnyAnnotation& annotation);
    // Applies `change` to a copy of each element of the multi-selection, writes it back and
    // records one modify for every element that changed.
    template <typename Change> void restyleSelectedAnnotations(Change change);
    // The annotation moved so that its bounds on the canvas are `canvasRect` (of the same size).
    AnyAnnotation placedOnCanvasAt(const AnyAnnotation& annotation, const QRectF& canvasRect) const;
    // Hands the canvas bounds of the placed members of the multi-selection (at least
    // `minimumCount` of them) to `arrange` and moves each to the rectangle it answers.
    template <typename Arrange>
    void arrangeSelectedAnnotations(std::size_t minimumCount, Arrange arrange);

    std::vector<AnyAnnotation>
        annotations_; // the placed annotations in stacking order, the last one on top
    std::optional<AnyAnnotation>
        selectedAnnotation_; // a copy of the element that handles, style controls and keys act on
    QSet<QUuid> selectedAnnotations_; // ids of a multi-selection
    bool isMultiSelectMode_{false};   // Shift is held during the canvas's click or drag
    AnnotationTool currentTool_{
        AnnotationTool::select};            // the active tool; change it through selectTool
    bool isResizingViaControlPoint_{false}; // a resize or rotation handle is being dragged
    ToolSettings toolSettings_{ToolSettings::defaultSettings()}; // style of new annotations
    std::optional<QUuid> newlyCreatedTextAnnotationId_;          // the text annotation just placed
    bool isTextEditing_{false};             // a text annotation is being edited inline
    bool autoSwitchToSelect_{false};        // return to select after a gesture placed an annotation
    bool annotationsVisible_{true};         // whether the layer is shown
    std::optional<QPointF> cursorPosition_; // the pointer over the canvas
    std::optional<AnyAnnotation> hoveredAnnotation_;    // the topmost annotation under the pointer
    std::vector<AlignmentGuide> activeAlignmentGuides_; // guides shown while an annotation is moved

    std::optional<CanvasToImageMapping> canvasToImageMapping_; // the canvas in image points
    const AlignmentGuideServiceProtocol* alignmentService_{&AlignmentGuideService::shared()};
    GuideCandidates guideCandidates_;    // the others a moved frame is compared with
    std::optional<QUuid> soleChangedId_; // set while a change of one annotation is announced

    AnnotationHistoryService* historyService_;
    std::vector<CodableColor> quickColors_;

    // The gestures, each with its own state; they reach the layer through this object.
    RubberBandSelection rubberBand_{*this};
    AnnotationMove move_{*this};
    AnnotationDrawing drawing_{*this};
    AnnotationEraser eraser_{*this};
    NumberMarkerEditing numbers_{*this};
};

} // namespace lumadex
