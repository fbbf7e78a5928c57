#include "editor/canvas/CanvasDrawingGesture.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/DrawingConstraintService.h"
#include "editor/canvas/CanvasHitTests.h"
#include "editor/core/EditorViewModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex {
namespace {

double lengthOf(QSizeF size) {
    return std::hypot(size.width(), size.height());
}

QPointF clampedTo(QPointF point, const QRectF& rect) {
    return {std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom())};
}

// The end of a Shift-drawn shape: the square's far corner on the side the pointer went.
QPointF squareEnd(QPointF start, QPointF current) {
    const double side =
        DrawingConstraintService::shared().constrainToSquare(start, current).width();
    return {start.x() + (start.x() > current.x() ? -side : side),
            start.y() + (start.y() > current.y() ? -side : side)};
}

} // namespace

CanvasDrawingGesture::CanvasDrawingGesture(EditorViewModel& viewModel,
                                           std::function<void()> endTextEditing)
    : viewModel_(&viewModel), endTextEditing_(std::move(endTextEditing)) {}

double CanvasDrawingGesture::eraserSize(StrokeSize size) {
    switch (size) {
    case StrokeSize::small:
        return 16;
    case StrokeSize::medium:
        return 22;
    case StrokeSize::large:
        return 28;
    case StrokeSize::extraLarge:
        return 34;
    }
    return 22;
}

QPointF CanvasDrawingGesture::snappedLineEnd(QPointF start, QPointF current) {
    const QPointF d = current - start;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > kMinimumSnapLength)) {
        return current;
    }
    constexpr double step = std::numbers::pi / 4;
    const double angle = std::round(std::atan2(d.y(), d.x()) / step) * step;
    return start + QPointF(std::cos(angle), std::sin(angle)) * length;
}

void CanvasDrawingGesture::handleDragChanged(const CanvasGestureValue& value,
                                             const CanvasGestureContext& context) {
    if (viewModel_->isCropMode()) {
        return; // the crop overlay owns the pointer
    }
    if (!viewModel_->isAnnotationMode() &&
        !activateAnnotationAtPoint(value.startLocation, context)) {
        return;
    }
    if (viewModel_->isAnnotationMode()) {
        handleAnnotationDragChanged(value, context);
    }
}

bool CanvasDrawingGesture::activateAnnotationAtPoint(QPointF viewPoint,
                                                     const CanvasGestureContext& context) {
    if (!context.canInteractWithAnnotations) {
        return false;
    }
    const std::optional<AnyAnnotation> hit =
        canvashits::annotationAtPoint(viewModel_->annotationVM().annotations(),
                                      viewPoint * context.canvasUnitsPerPoint, context.mapping);
    return hit && viewModel_->beginEditingAnnotation(hit->id(), true);
}

void CanvasDrawingGesture::handleAnnotationDragChanged(const CanvasGestureValue& value,
                                                       const CanvasGestureContext& context) {
    AnnotationViewModel& model = viewModel_->annotationVM();
    const double scale = context.canvasUnitsPerPoint;
    const QPointF start = value.startLocation * scale;
    const QPointF current = value.location * scale;
    const QSizeF translation = value.translation * scale;

    // A handle wins at the press only: a move under way keeps following the pointer when a
    // handle of the moved annotation passes under the point where the press was.
    const bool isPressOnHandle = !model.isDraggingAnnotation() &&
                                 canvashits::isPointOnSelectionHandle(
                                     model.selectedAnnotation(), start, context.mapping, scale);
    if (model.isResizingViaControlPoint() || isPressOnHandle ||
        model.numberEditingState().isEditing) {
        return;
    }
    if (model.isTextEditing()) {
        if (endTextEditing_) {
            endTextEditing_();
        }
        model.setTextEditing(false);
    }

    const AnnotationTool tool = model.currentTool();
    QPointF drawingStart = start;
    QPointF drawingCurrent = current;
    if (tool == AnnotationTool::blur) {
        // Regions are drawn on the screenshot only; the model keeps them in image points.
        const auto& mapping = context.mapping;
        if (!mapping || !mapping->isValid() || !mapping->imageRect.contains(start)) {
            return;
        }
        drawingCurrent = clampedTo(current, mapping->imageRect);
    }

    if (tool == AnnotationTool::select) {
        model.setMultiSelectMode(context.isShiftKeyPressed);
        if (!model.isDraggingAnnotation() && !model.isSelectionRectActive()) {
            pressWithSelectTool(start, context);
        }
        if (model.isSelectionRectActive()) {
            model.setSelectionRectEnd(current);
        }
        if (model.isDraggingAnnotation()) {
            moveStep(translation, context);
        }
        return;
    }
    if (tool == AnnotationTool::eraser) {
        model.eraseAnnotations(current, scale * eraserSize(model.toolSettings().strokeSize));
        viewModel_->syncAnnotationsFromAnnotationVM();
        return;
    }

    if (!model.isDrawing() && !model.isDraggingAnnotation() && !pendingTextAnnotationClick_) {
        pressWithDrawingTool(start, drawingStart, context);
    }
    if (pendingTextAnnotationClick_ && lengthOf(translation) > kPendingClickMoveThreshold) {
        model.beginDraggingAnnotation();
        dropPendingClick();
    }
    if (model.isDraggingAnnotation()) {
        moveStep(translation, context);
        return;
    }
    QPointF end = current;
    switch (tool) {
    case AnnotationTool::arrow:
    case AnnotationTool::measurement:
        end = context.isShiftKeyPressed ? snappedLineEnd(start, current) : current;
        break;
    case AnnotationTool::rectangle:
    case AnnotationTool::circle:
        end = context.isShiftKeyPressed ? squareEnd(start, current) : current;
        break;
    case AnnotationTool::blur:
        end = context.isShiftKeyPressed ? squareEnd(drawingStart, drawingCurrent) : drawingCurrent;
        break;
    default:
        break;
    }
    model.continueDrawing(end);
}

void CanvasDrawingGesture::pressWithSelectTool(QPointF start, const CanvasGestureContext& context) {
    AnnotationViewModel& model = viewModel_->annotationVM();
    const std::optional<AnyAnnotation> hit =
        canvashits::annotationAtPoint(model.annotations(), start, context.mapping);
    if (!hit) {
        if (!context.isShiftKeyPressed) {
            model.setSelectedAnnotations({});
            model.setSelectedAnnotation(std::nullopt);
        }
        model.beginSelectionRect(start);
    } else if (context.isShiftKeyPressed) {
        model.toggleAnnotationSelection(*hit);
        if (model.selectedAnnotations().contains(hit->id())) {
            model.beginDraggingAnnotation();
        }
    } else if (context.isOptionKeyPressed) {
        if (model.selectAnnotationAtPoint(start)) {
            model.beginDraggingAnnotation();
        }
    } else {
        model.selectAnnotation(*hit);
        model.beginDraggingAnnotation();
    }
}

void CanvasDrawingGesture::pressWithDrawingTool(QPointF start, QPointF drawingStart,
                                                const CanvasGestureContext& context) {
    AnnotationViewModel& model = viewModel_->annotationVM();
    const std::optional<AnyAnnotation> hit =
        canvashits::annotationAtPoint(model.annotations(), start, context.mapping);
    const std::optional<AnyAnnotation>& selected = model.selectedAnnotation();
    if (hit) {
        selectUnlessSelected(*hit);
        if (hit->as<TextAnnotation>()) {
            setPendingClick(hit->id());
        } else {
            model.beginDraggingAnnotation();
        }
    } else if (selected &&
               canvashits::annotationContainsCanvasPoint(*selected, start, context.mapping)) {
        if (selected->as<TextAnnotation>()) {
            setPendingClick(selected->id());
        } else {
            model.beginDraggingAnnotation();
        }
    } else {
        model.selectAnnotation(std::nullopt);
        model.startDrawing(drawingStart);
    }
}

void CanvasDrawingGesture::selectUnlessSelected(const AnyAnnotation& annotation) {
    AnnotationViewModel& model = viewModel_->annotationVM();
    const std::optional<AnyAnnotation>& selected = model.selectedAnnotation();
    if (!selected || selected->id() != annotation.id()) {
        model.selectAnnotation(annotation);
    }
}

void CanvasDrawingGesture::moveStep(QSizeF translation, const CanvasGestureContext& context) {
    AnnotationViewModel& model = viewModel_->annotationVM();
    model.dragSelectedAnnotation(canvashits::translationForAnnotation(
        model.selectedAnnotation(), translation, context.mapping));
    const std::optional<AnyAnnotation>& selected = model.selectedAnnotation();
    if (selected && !selected->as<BlurAnnotation>()) {
        model.updateAlignmentGuides(selected->bounds());
    }
}

void CanvasDrawingGesture::handleDragEnded(const CanvasGestureValue&, const CanvasGestureContext&) {
    if (viewModel_->isCropMode() || !viewModel_->isAnnotationMode()) {
        return;
    }
    handleAnnotationDragEnded();
    viewModel_->completeDeferredAnnotationPanelPresentation();
}

void CanvasDrawingGesture::handleAnnotationDragEnded() {
    AnnotationViewModel& model = viewModel_->annotationVM();
    if (model.isResizingViaControlPoint()) {
        return;
    }
    dropPendingClick();
    if (model.isDraggingAnnotation()) {
        const std::optional<AnyAnnotation>& selected = model.selectedAnnotation();
        if (!model.activeAlignmentGuides().empty() && selected && !selected->as<BlurAnnotation>()) {
            const QRectF snapped = model.snapToAlignmentGuides(selected->bounds());
            if (snapped != selected->bounds()) {
                // Applied without an entry of its own: the end of the move records the whole
                // move, snap included, as one step.
                AnyAnnotation moved = *selected;
                moved.setBounds(snapped);
                model.replaceAnnotationWithoutHistory(moved);
            }
        }
        model.setActiveAlignmentGuides({});
        model.endDraggingAnnotation();
    } else if (model.currentTool() == AnnotationTool::select) {
        if (model.isSelectionRectActive()) {
            model.endSelectionRect();
        }
        model.setMultiSelectMode(false);
    } else if (model.currentTool() == AnnotationTool::eraser) {
        model.setErasing(false);
        model.setEraserPosition(std::nullopt);
    } else if (model.isDrawing()) {
        const QPointF start = model.drawingStartPoint().value_or(QPointF());
        const QPointF end = model.drawingEndPoint().value_or(QPointF());
        if (model.currentTool() == AnnotationTool::text &&
            std::hypot(end.x() - start.x(), end.y() - start.y()) < kTextClickThreshold) {
            model.resetDrawingState();
            model.createTextAnnotation(start);
        } else {
            model.finishDrawing();
        }
    }
    viewModel_->syncAnnotationsFromAnnotationVM();
}

void CanvasDrawingGesture::setPendingClick(const QUuid& id) {
    pendingTextAnnotationClick_ = true;
    pendingClickAnnotationId_ = id;
}

void CanvasDrawingGesture::dropPendingClick() {
    pendingTextAnnotationClick_ = false;
    pendingClickAnnotationId_.reset();
}

} // namespace lumadex
