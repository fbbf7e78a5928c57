#include "editor/canvas/DrawingPreviewPlan.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/canvas/CanvasDrawingGesture.h"

#include <cmath>

namespace lumadex::drawingpreview {
namespace {

DrawingPreviewLabel boxLabel(QPointF s, QPointF e, double width, double height) {
    return {DimensionLabelView::formatDimensions(width, height),
            QPointF((s.x() + e.x()) / 2, std::min(s.y(), e.y())), kBoxLabelOffset};
}

DrawingPreviewLabel lengthLabel(QPointF s, QPointF e, QSizeF offset) {
    return {DimensionLabelView::formatLength(std::hypot(e.x() - s.x(), e.y() - s.y())), (s + e) / 2,
            offset};
}

} // namespace

DrawingPreviewPlan plan(const AnnotationViewModel& model, double canvasUnitsPerPoint,
                        const std::optional<CanvasToImageMapping>& mapping) {
    using Kind = DrawingPreviewPlan::Kind;
    DrawingPreviewPlan preview;
    const AnnotationTool tool = model.currentTool();
    const ToolSettings& settings = model.toolSettings();
    if (tool == AnnotationTool::eraser && model.isErasing() && model.eraserPosition()) {
        preview.kind = Kind::eraser;
        preview.start = *model.eraserPosition();
        preview.size = canvasUnitsPerPoint * CanvasDrawingGesture::eraserSize(settings.strokeSize);
        return preview;
    }
    if (!model.drawingStartPoint() || !model.drawingEndPoint()) {
        return preview;
    }
    const QPointF s = *model.drawingStartPoint();
    const QPointF e = *model.drawingEndPoint();
    preview.start = s;
    preview.end = e;
    preview.color = settings.color.color();
    preview.strokeWidth = width(settings.strokeSize);
    preview.fillMode = settings.fillMode;
    const double w = preview.strokeWidth;
    switch (tool) {
    case AnnotationTool::select:
    case AnnotationTool::eraser:
        break;
    case AnnotationTool::arrow:
        preview.kind = Kind::arrow;
        preview.label = lengthLabel(s, e, kArrowLabelOffset);
        break;
    case AnnotationTool::measurement:
        preview.kind = Kind::measurement;
        preview.label = lengthLabel(s, e, kMeasurementLabelOffset);
        break;
    case AnnotationTool::rectangle:
    case AnnotationTool::circle:
        preview.kind = tool == AnnotationTool::rectangle ? Kind::rectangle : Kind::circle;
        preview.label = boxLabel(s, e, std::abs(e.x() - s.x()), std::abs(e.y() - s.y()));
        break;
    case AnnotationTool::text:
        preview.kind = Kind::text;
        break;
    case AnnotationTool::number:
        preview.kind = Kind::number;
        preview.number = model.nextNumber();
        preview.size = 2 * w + 24;
        break;
    case AnnotationTool::brush:
    case AnnotationTool::highlighter:
        preview.kind = Kind::stroke;
        preview.points = model.currentDrawingPoints();
        preview.isHighlighter = tool == AnnotationTool::highlighter;
        preview.strokeWidth = preview.isHighlighter ? 3 * w : w;
        break;
    case AnnotationTool::blur:
        // The gesture's points lie on the canvas; the label reads in the screenshot's points.
        if (mapping && mapping->isValid()) {
            const double sx = mapping->canvasSize.width() / mapping->imageRect.width();
            const double sy = mapping->canvasSize.height() / mapping->imageRect.height();
            preview.kind = Kind::blur;
            preview.label =
                boxLabel(s, e, std::abs(e.x() - s.x()) * sx, std::abs(e.y() - s.y()) * sy);
        }
        break;
    }
    return preview;
}

} // namespace lumadex::drawingpreview
