#pragma once

#include "model/AnyAnnotation.h"
#include "model/CanvasToImageMapping.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QTransform>
#include <QUuid>
#include <optional>
#include <vector>

namespace lumadex {

// How the annotation layer shows one annotation.
enum class AnnotationPresentation {
    none,        // culled: far outside the visible part of a large document
    plain,       // the simplified drawing, no input (zoomed out, not selected)
    interactive, // the annotation's view with its handles and menu
    emoji,       // the emoji as a text run that opens the annotation on a click
    blurFrame,   // a blur region's frame over the screenshot (blurred pixels lie beneath)
};

struct AnnotationLayerEntry {
    QUuid id;
    AnnotationPresentation presentation = AnnotationPresentation::none;
    // What the view is told: the focused annotation, and only in annotation mode.
    bool isSelected = false;
    bool operator==(const AnnotationLayerEntry&) const = default;
};

struct AnnotationLayerInputs {
    std::optional<QUuid> selectedId; // the focused annotation
    QSet<QUuid> multiSelection;
    double zoom = 1;    // the canvas transform's scale
    QRectF visibleRect; // canvas units
    bool isAnnotationMode = false;
    bool hasScreenshotRect = false; // blur frames need the screenshot's place on the canvas
    // The screenshot's points onto canvas units: blur regions are culled where they are shown.
    std::optional<CanvasToImageMapping> screenshotOnCanvas;
};

namespace annotationlayer {

// From this many annotations on, those far from the visible rectangle are not built.
inline constexpr std::size_t kCullingThreshold = 51;
// How far outside the visible rectangle an annotation still counts as near.
inline constexpr double kCullingMargin = 100;
// Below this zoom only the focused annotation is interactive.
inline constexpr double kSimplifiedZoom = 0.5;

// One entry per annotation, in stacking order. Blur regions get a frame (or nothing without
// the screenshot's place); with culling on, an annotation outside the visible rectangle grown by
// the margin is dropped unless it is in the multi-selection.
std::vector<AnnotationLayerEntry> plan(const std::vector<AnyAnnotation>& annotations,
                                       const AnnotationLayerInputs& inputs);

// The part of the canvas shown in the viewport, in canvas units: the viewport's corners carried
// back through `contentToViewport` (pan, zoom and rotation of the content, whose coordinates are
// displayed points) and scaled by `canvasUnitsPerPoint`, then their bounding box.
QRectF visibleCanvasRect(const QTransform& contentToViewport, QSizeF viewportSize,
                         double canvasUnitsPerPoint);

// The points a zoomed-out stroke is drawn through: 0, then 1, 4, 7, ... below the count, then
// the last one (which may repeat). Empty for an empty stroke.
std::vector<std::size_t> simplifiedBrushIndices(std::size_t count);
QPainterPath simplifiedBrushPath(const std::vector<QPointF>& points);
// Arrows and measurements zoomed out: one straight line.
QPainterPath linePath(QPointF start, QPointF end);

} // namespace annotationlayer
} // namespace lumadex
