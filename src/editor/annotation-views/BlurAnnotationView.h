#pragma once

#include "editor/annotation-views/BlurControlPoint.h"
#include "editor/annotation-views/ShapeAnnotationView.h"
#include "model/Annotations.h"

#include <optional>

namespace lumadex {

class GaussianBlurEffectView;

// A placed blur region in the coordinates it is given (the canvas's blur layer hands it the
// region where the screenshot is shown). It does not blur: the blurred preview beneath shows the
// effect, and the view's fill is transparent or, with `showsPlaceholderEffect`, the placeholder
// look, shown only inside `clipRect`. While selected: a frame 2 outside the region (accent at
// 0.7), eight resize handles (corners about the opposite corner, Shift keeping the ratio without
// snapping; edges about the opposite edge; sizes snap to common sizes and stay above 10) and,
// while a handle is dragged, the size label above it, green once a size has snapped. The frame,
// handles and label are never clipped. Clicks and the menu land on the region itself.
class BlurAnnotationView final
    : public ShapeAnnotationView<BlurAnnotation, allRectangleHandles.size(), BlurControlPoint> {
public:
    BlurAnnotationView(BlurAnnotation annotation, bool isSelected, std::optional<QRectF> clipRect,
                       bool showsPlaceholderEffect, Closures closures, double controlPointSize,
                       double snapThreshold,
                       const DrawingConstraintServiceProtocol& constraintService,
                       QGraphicsItem* parent = nullptr);

    // The blur radius the placeholder is given for an intensity.
    static double placeholderRadius(double intensity) { return 5 + 25 * intensity; }

    // A rebuild with newer display inputs; the drag under way and its flags stay.
    void rebuild(BlurAnnotation annotation, bool isSelected, std::optional<QRectF> clipRect,
                 bool showsPlaceholderEffect, Closures closures);

    const std::optional<QRectF>& clipRect() const { return clipRect_; }
    bool isWidthSnapped() const { return session().flags().width; }
    bool isHeightSnapped() const { return session().flags().height; }
    // The handle at that place; null while not selected.
    BlurControlPoint* handle(RectangleHandle which) const;
    // The placeholder look; null unless `showsPlaceholderEffect`.
    GaussianBlurEffectView* placeholderEffect() const { return placeholder_; }
    // The selection frame's rectangle (its line runs along this rectangle's edge).
    QRectF selectionFrame() const;

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;
    RotatingControlPointFields handlePlacement(std::size_t index) override;
    std::pair<QString, QPointF> sizeLabelContent() const override;

private:
    void syncPlaceholder();

    std::optional<QRectF> clipRect_;
    bool showsPlaceholderEffect_;
    GaussianBlurEffectView* placeholder_ = nullptr;
};

} // namespace lumadex
