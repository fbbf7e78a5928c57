#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/BrushStrokeOptimizer.h"
#include "editor/annotation-editing/PublishedValue.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace lumadex {

// The drawing gesture of the current tool, and the text tool's click. A gesture only collects
// points while it runs; a stroke is thinned, smoothed and simplified once, when it finishes.
// Points in canvas points.
class AnnotationDrawing {
public:
    explicit AnnotationDrawing(
        AnnotationEditingHost& host,
        const BrushStrokeOptimizerProtocol& optimizer = BrushStrokeOptimizer::shared())
        : host_(host), optimizer_(optimizer) {}

    PublishedValue<bool> isDrawing{false};
    PublishedValue<std::optional<QPointF>> startPoint; // where the drag began
    PublishedValue<std::optional<QPointF>> endPoint;   // where the drag is now
    PublishedValue<std::vector<QPointF>> points;       // the samples of a stroke being drawn
    PublishedValue<std::vector<double>> timestamps;    // seconds since 1970 of each sample

    // Nothing starts on a hidden layer.
    void start(QPointF point);
    void extend(QPointF point);
    // Adds and selects the annotation the gesture made, if any; always ends the gesture.
    void finish();
    void reset();
    // What the current tool makes of a drag from `start` to `end` (and, for strokes, of the
    // samples collected), without adding it; none when the drag is too small for the tool. A
    // blur region comes back in image points.
    std::optional<AnyAnnotation> annotationFor(QPointF start, QPointF end) const;
    // Places, adds and selects a 150 by 40 text box with its top-left corner at the click.
    AnyAnnotation placeText(QPointF point);

    const BrushStrokeOptimizerProtocol& optimizer() const { return optimizer_; }

private:
    // Adds and selects what a gesture made; returns to the select tool when the host says so.
    void place(const AnyAnnotation& annotation);
    std::vector<QPointF> optimizedStroke(bool highlighter) const;

    AnnotationEditingHost& host_;
    const BrushStrokeOptimizerProtocol& optimizer_;
};

} // namespace lumadex
