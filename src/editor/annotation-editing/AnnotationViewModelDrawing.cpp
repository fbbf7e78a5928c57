#include "editor/annotation-editing/AnnotationViewModel.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

// Drawing gestures, the text tool's click and the eraser. A gesture only collects points while
// it runs; a stroke is thinned, smoothed and simplified once, when it finishes.

namespace lumadex {

namespace {

double secondsSince1970() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

bool drawsStroke(AnnotationTool tool) {
    return tool == AnnotationTool::brush || tool == AnnotationTool::highlighter;
}

TextAnnotation textBox(const QRectF& bounds, const CodableColor& color) {
    TextAnnotation text;
    text.id = QUuid::createUuid();
    text.bounds = bounds;
    text.color = color;
    text.fontSize = 16;
    text.fontWeight = FontWeight::regular;
    text.fontFamily = std::nullopt;
    text.alignment = TextAlignment::leading;
    text.strokeWidth = 0;
    text.rotation = 0;
    return text;
}

} // namespace

void AnnotationViewModel::startDrawing(QPointF point) {
    if (!annotationsVisible_) {
        return; // nothing is drawn on a hidden layer
    }
    setDrawing(true);
    setDrawingStartPoint(point);
    setDrawingEndPoint(point);
    if (drawsStroke(currentTool_)) {
        setCurrentDrawingPoints({point});
        setCurrentDrawingTimestamps({secondsSince1970()});
    }
}

void AnnotationViewModel::continueDrawing(QPointF point) {
    if (!isDrawing_) {
        return;
    }
    setDrawingEndPoint(point);
    if (drawsStroke(currentTool_)) {
        // Appended in place: a long stroke must not copy its samples on every movement.
        currentDrawingPoints_.push_back(point);
        emit currentDrawingPointsChanged();
        currentDrawingTimestamps_.push_back(secondsSince1970());
        emit currentDrawingTimestampsChanged();
    }
}

void AnnotationViewModel::finishDrawing() {
    if (isDrawing_ && drawingStartPoint_ && drawingEndPoint_) {
        if (const auto annotation =
                createAnnotationFromDrawing(*drawingStartPoint_, *drawingEndPoint_)) {
            addAnnotation(*annotation);
            selectAnnotation(*annotation);
            if (annotation->as<TextAnnotation>()) {
                setNewlyCreatedTextAnnotationId(annotation->id());
            }
            if (autoSwitchToSelect_) {
                setCurrentTool(AnnotationTool::select);
            }
        }
    }
    resetDrawingState();
}

void AnnotationViewModel::resetDrawingState() {
    setDrawing(false);
    setDrawingStartPoint(std::nullopt);
    setDrawingEndPoint(std::nullopt);
    setCurrentDrawingPoints({});
    setCurrentDrawingTimestamps({});
}

std::optional<AnyAnnotation> AnnotationViewModel::createAnnotationFromDrawing(QPointF start,
                                                                              QPointF end) const {
    const CodableColor color = toolSettings_.color;
    const double w = width(toolSettings_.strokeSize);
    const FillMode fillMode = toolSettings_.fillMode;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    const QRectF normalized(std::min(start.x(), end.x()), std::min(start.y(), end.y()),
                            std::fabs(dx), std::fabs(dy));
    // Every size test is strict: a rectangle exactly 5 wide is not made.
    const bool largerThan5 = normalized.width() > 5 && normalized.height() > 5;

    switch (currentTool_) {
    case AnnotationTool::select:
    case AnnotationTool::eraser:
        return std::nullopt;
    case AnnotationTool::arrow:
        return ArrowAnnotation{
            QUuid::createUuid(), AnnotationType::arrow, start, end, {}, color, w};
    case AnnotationTool::measurement:
        if (std::hypot(dx, dy) <= 5) {
            return std::nullopt;
        }
        return MeasurementAnnotation{
            QUuid::createUuid(), AnnotationType::measurement, start, end, color, w};
    case AnnotationTool::rectangle:
        if (!largerThan5) {
            return std::nullopt;
        }
        return RectangleAnnotation{
            QUuid::createUuid(), AnnotationType::rectangle, normalized, color, w, fillMode, 0, 0};
    case AnnotationTool::circle:
        if (!largerThan5) {
            return std::nullopt;
        }
        return CircleAnnotation{QUuid::createUuid(),
                                AnnotationType::circle,
                                normalized.center(),
                                std::min(normalized.width(), normalized.height()) / 2,
                                color,
                                w,
                                fillMode};
    case AnnotationTool::text:
        // Anchored at the press, not at the smaller corner.
        return textBox(QRectF(start.x(), start.y(), std::max(std::fabs(dx), 100.0),
                              std::max(std::fabs(dy), 40.0)),
                       color);
    case AnnotationTool::number:
        return NumberAnnotation{
            QUuid::createUuid(), AnnotationType::number, start, nextNumber_, color, 2 * w + 24, 0};
    case AnnotationTool::brush:
    case AnnotationTool::highlighter: {
        std::vector<QPointF> points = currentDrawingPoints_;
        if (points.size() < 2) {
            return std::nullopt;
        }
        const bool highlighter = currentTool_ == AnnotationTool::highlighter;
        if (points.size() > 2) {
            const BrushStrokeOptimizerProtocol& optimizer = *brushStrokeOptimizer_;
            points = currentDrawingTimestamps_.size() == points.size()
                         ? optimizer.thinBySpeed(points, currentDrawingTimestamps_)
                         : optimizer.thinByDistance(points);
            if (points.size() >= 3) {
                points = optimizer.interpolateCatmullRom(points);
                if (points.size() >= 3) {
                    points = optimizer.simplify(points, highlighter ? 2.0 : 1.5);
                }
            }
        }
        if (points.size() > BrushAnnotation::maxPoints) {
            points.resize(BrushAnnotation::maxPoints); // a longer stroke loses its tail
        }
        BrushAnnotation stroke;
        stroke.id = QUuid::createUuid();
        stroke.points = std::move(points);
        stroke.color = color;
        stroke.strokeWidth = w;
        if (highlighter) {
            stroke.type = AnnotationType::highlighter;
            stroke.color.alpha *= 0.4;
            stroke.strokeWidth = 3 * w;
            stroke.isHighlighter = true;
        }
        return stroke;
    }
    case AnnotationTool::blur: {
        if (!(normalized.width() > 10 && normalized.height() > 10)) {
            return std::nullopt;
        }
        // Blur regions live in the screenshot's image points.
        BlurAnnotation blur;
        blur.id = QUuid::createUuid();
        blur.bounds = canvasToImageMapping_ ? canvasToImageMapping_->canvasRectToImage(normalized)
                                            : normalized;
        blur.blurRadius = 10;
        blur.color = CodableColor{0, 0, 0, 0};
        blur.strokeWidth = 0;
        blur.blurType = BlurType::gaussian;
        blur.intensity = 0.5;
        return blur;
    }
    }
    return std::nullopt;
}

AnyAnnotation AnnotationViewModel::createTextAnnotation(QPointF point) {
    const AnyAnnotation text = textBox(
        QRectF(point.x(), point.y(), TextAnnotation::clickWidth, TextAnnotation::clickHeight),
        toolSettings_.color);
    addAnnotation(text);
    selectAnnotation(text);
    setNewlyCreatedTextAnnotationId(text.id());
    if (autoSwitchToSelect_) {
        setCurrentTool(AnnotationTool::select);
    }
    return text;
}

void AnnotationViewModel::eraseAnnotations(QPointF point, double radius) {
    setEraserPosition(point);
    setErasing(true);
    std::vector<QUuid> erased;
    for (const AnyAnnotation& annotation : annotations_) {
        if (annotationIntersectsEraser(annotation, point, radius)) {
            erased.push_back(annotation.id());
        }
    }
    for (const QUuid& id : erased) {
        deleteAnnotation(id); // one recorded delete per annotation
    }
    if (selectedAnnotation_ &&
        std::find(erased.begin(), erased.end(), selectedAnnotation_->id()) != erased.end()) {
        setSelectedAnnotation(std::nullopt);
    }
}

bool AnnotationViewModel::isNewlyCreatedTextAnnotation(const QUuid& id) const {
    return newlyCreatedTextAnnotationId_ == id;
}

} // namespace lumadex
