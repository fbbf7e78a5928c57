#pragma once

#include "editor/annotation-editing/StrokeSize.h"
#include "model/CanvasToImageMapping.h"

#include <QPointF>
#include <QSizeF>
#include <QUuid>
#include <functional>
#include <optional>

namespace lumadex {

class AnyAnnotation;
class EditorViewModel;

// One event of the canvas's drag: where it started, where the pointer is and the translation
// between them, in the canvas content's displayed points.
struct CanvasGestureValue {
    QPointF startLocation;
    QPointF location;
    QSizeF translation;
};

// What the canvas knows at that event.
struct CanvasGestureContext {
    double canvasUnitsPerPoint = 1;
    std::optional<CanvasToImageMapping> mapping; // image points onto canvas units
    bool canInteractWithAnnotations = true;
    bool isShiftKeyPressed = false;
    bool isOptionKeyPressed = false;
};

// The canvas's one drag gesture, from the first change to the end: a press on an annotation
// outside annotation mode opens it and moves it; the select tool selects (Shift toggles, Option
// cycles through overlapping annotations), moves with alignment guides and snaps at the end, or
// drags a rubber band; the eraser erases along the way; every other tool draws its annotation
// (Shift: 45° lines, squares), places a text box on a click, or moves the annotation pressed.
// A press on a handle of the selected annotation is left to the handle. All lasting state is
// the view models'; the gesture keeps only the pending text click. GUI thread only.
class CanvasDrawingGesture {
public:
    // A press on a text box with a drawing tool becomes a move past this many canvas units.
    static constexpr double kPendingClickMoveThreshold = 5;
    // A text-tool drag shorter than this places the default text box.
    static constexpr double kTextClickThreshold = 10;
    // Shift snaps lines longer than this to 45° steps.
    static constexpr double kMinimumSnapLength = 1;

    // `endTextEditing` takes the keyboard focus from an inline text editor.
    CanvasDrawingGesture(EditorViewModel& viewModel, std::function<void()> endTextEditing);

    // The eraser's radius in displayed points (16, 22, 28, 34 by stroke size).
    static double eraserSize(StrokeSize size);
    // Shift with the arrow and measurement tools: the end turned onto the nearest 45° step
    // about the start, its length kept; unchanged for lines of at most 1 unit.
    static QPointF snappedLineEnd(QPointF start, QPointF current);

    void handleDragChanged(const CanvasGestureValue& value, const CanvasGestureContext& context);
    void handleDragEnded(const CanvasGestureValue& value, const CanvasGestureContext& context);

    bool pendingTextAnnotationClick() const { return pendingTextAnnotationClick_; }
    const std::optional<QUuid>& pendingClickAnnotationId() const {
        return pendingClickAnnotationId_;
    }

private:
    bool activateAnnotationAtPoint(QPointF viewPoint, const CanvasGestureContext& context);
    void handleAnnotationDragChanged(const CanvasGestureValue& value,
                                     const CanvasGestureContext& context);
    void handleAnnotationDragEnded();
    void pressWithSelectTool(QPointF start, const CanvasGestureContext& context);
    void pressWithDrawingTool(QPointF start, QPointF drawingStart,
                              const CanvasGestureContext& context);
    void moveStep(QSizeF translation, const CanvasGestureContext& context);
    void selectUnlessSelected(const AnyAnnotation& annotation);
    void setPendingClick(const QUuid& id);
    void dropPendingClick();

    EditorViewModel* viewModel_;
    std::function<void()> endTextEditing_;
    bool pendingTextAnnotationClick_ = false;
    std::optional<QUuid> pendingClickAnnotationId_;
};

} // namespace lumadex
