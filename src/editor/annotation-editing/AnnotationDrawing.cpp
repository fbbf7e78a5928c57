#include "editor/annotation-editing/AnnotationDrawing.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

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

void AnnotationDrawing::start(QPointF point) {
    if (!host_.annotationsVisible()) {
        return; // nothing is drawn on a hidden layer
    }
    isDrawing.set(true);
    startPoint.set(point);
    endPoint.set(point);
    if (drawsStroke(host_.currentTool())) {
        points.set({point});
        timestamps.set({secondsSince1970()});
    }
}

void AnnotationDrawing::extend(QPointF point) {
    if (!isDrawing.get()) {
        return;
    }
    endPoint.set(point);
    if (drawsStroke(host_.currentTool())) {
        // Appended in place: a long stroke must not copy its samples on every movement.
        points.change([point](std::vector<QPointF>& samples) { samples.push_back(point); });
        timestamps.change([](std::vector<double>& times) { times.push_back(secondsSince1970()); });
    }
}

void AnnotationDrawing::finish() {
    if (isDrawing.get() && startPoint.get() && endPoint.get()) {
        if (const auto annotation = annotationFor(*startPoint.get(), *endPoint.get())) {
            place(*annotation);
        }
    }
    reset();
}

void AnnotationDrawing::reset() {
    isDrawing.set(false);
    startPoint.set(std::nullopt);
    endPoint.set(std::nullopt);
    points.set({});
    timestamps.set({});
}

void AnnotationDrawing::place(const AnyAnnotation& annotation) {
    host_.addAnnotation(annotation);
    host_.selectAnnotation(annotation);
    if (annotation.as<TextAnnotation>()) {
        host_.setNewlyCreatedTextAnnotationId(annotation.id());
    }
    if (host_.autoSwitchToSelect()) {
        host_.setCurrentTool(AnnotationTool::select);
    }
}

std::vector<QPointF> AnnotationDrawing::optimizedStroke(bool highlighter) const {
    std::vector<QPointF> stroke = points.get();
    if (stroke.size() > 2) {
        stroke = timestamps.get().size() == stroke.size()
                     ? optimizer_.thinBySpeed(stroke, timestamps.get())
                     : optimizer_.thinByDistance(stroke);
        if (stroke.size() >= 3) {
            stroke = optimizer_.interpolateCatmullRom(stroke);
            if (stroke.size() >= 3) {
                stroke = optimizer_.simplify(stroke, highlighter ? 2.0 : 1.5);
            }
        }
    }
    if (stroke.size() > BrushAnnotation::maxPoints) {
        stroke.resize(BrushAnnotation::maxPoints); // a longer stroke loses its tail
    }
    return stroke;
}

std::optional<AnyAnnotation> AnnotationDrawing::annotationFor(QPointF start, QPointF end) const {
    const ToolSettings& settings = host_.toolSettings();
    const CodableColor color = settings.color;
    const double w = width(settings.strokeSize);
    const FillMode fillMode = settings.fillMode;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    const QRectF normalized(std::min(start.x(), end.x()), std::min(start.y(), end.y()),
                            std::fabs(dx), std::fabs(dy));
    // Every size test is strict: a rectangle exactly 5 wide is not made.
    const bool largerThan5 = normalized.width() > 5 && normalized.height() > 5;

    const AnnotationTool tool = host_.currentTool();
    switch (tool) {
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
        return NumberAnnotation{QUuid::createUuid(),
                                AnnotationType::number,
                                start,
                                host_.nextNumber(),
                                color,
                                2 * w + 24,
                                0};
    case AnnotationTool::brush:
    case AnnotationTool::highlighter: {
        if (points.get().size() < 2) {
            return std::nullopt;
        }
        const bool highlighter = tool == AnnotationTool::highlighter;
        BrushAnnotation stroke;
        stroke.id = QUuid::createUuid();
        stroke.points = optimizedStroke(highlighter);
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
        blur.bounds = host_.canvasRectToImage(normalized);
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

AnyAnnotation AnnotationDrawing::placeText(QPointF point) {
    const AnyAnnotation text = textBox(
        QRectF(point.x(), point.y(), TextAnnotation::clickWidth, TextAnnotation::clickHeight),
        host_.toolSettings().color);
    place(text);
    return text;
}

} // namespace lumadex
