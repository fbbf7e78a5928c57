#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "model/AnnotationKinds.h"
#include "model/CanvasToImageMapping.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// The size label beside a preview: `text` centred on `position` + `offset`.
struct DrawingPreviewLabel {
    QString text;
    QPointF position;
    QSizeF offset;
    bool operator==(const DrawingPreviewLabel&) const = default;
};

// What the drawing-preview layer shows for the gesture under way, in canvas units.
struct DrawingPreviewPlan {
    enum class Kind {
        none,
        eraser,
        arrow,
        measurement,
        rectangle,
        circle,
        text,
        number,
        stroke,
        blur
    };

    Kind kind = Kind::none;
    QPointF start; // the eraser's centre, the badge's centre
    QPointF end;
    std::vector<QPointF> points; // strokes
    QColor color;
    double strokeWidth = 0;
    FillMode fillMode = FillMode::stroke;
    bool isHighlighter = false;
    long long number = 0;
    double size = 0; // the badge's diameter, the eraser's radius
    std::optional<DrawingPreviewLabel> label;
};

namespace drawingpreview {

// Label offsets above the shape.
inline constexpr QSizeF kArrowLabelOffset{0, -25};
inline constexpr QSizeF kMeasurementLabelOffset{0, -18};
inline constexpr QSizeF kBoxLabelOffset{0, -20};

// The preview for the model's current gesture. The eraser's circle has the radius that erases
// (the eraser size in displayed points, times `canvasUnitsPerPoint`); a blur region is drawn
// where it lies on the canvas and labelled in the screenshot's own points (nothing without a
// valid `mapping`).
DrawingPreviewPlan plan(const AnnotationViewModel& model, double canvasUnitsPerPoint,
                        const std::optional<CanvasToImageMapping>& mapping);

} // namespace drawingpreview
} // namespace lumadex
