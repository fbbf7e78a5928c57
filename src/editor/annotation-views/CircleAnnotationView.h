#pragma once

#include "editor/annotation-views/PlacedAnnotationView.h"
#include "editor/annotation-views/ShapeResizeSession.h"
#include "model/Annotations.h"

namespace lumadex {

class DimensionLabelView;

// A placed circle, painted by its fill mode. While selected: an outline 2 outside it (accent at
// 0.5) and a handle at each end of the horizontal and vertical diameters that changes the radius
// about the fixed centre, its diameter snapped to a common size; while one is dragged, the label
// "⌀ Npx" above the circle, green once the diameter has snapped. Shift changes nothing. Clicks
// land on the disc.
class CircleAnnotationView final : public PlacedAnnotationView<CircleAnnotation> {
public:
    CircleAnnotationView(CircleAnnotation annotation, bool isSelected, Closures closures,
                         double controlPointSize, double snapThreshold,
                         const DrawingConstraintServiceProtocol& constraintService,
                         QGraphicsItem* parent = nullptr);
    ~CircleAnnotationView() override;

    // "⌀ " and the diameter rounded to a whole number, halves away from zero, then "px".
    static QString diameterLabel(double diameter);

    bool isDraggingControlPoint() const { return session_.isDragging(); }
    bool isDiameterSnapped() const { return session_.flags().width; }
    ShapeControlPoint* handle(CircleHandle which) const;
    DimensionLabelView* sizeLabel() const { return sizeLabel_; }

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;

private:
    RotatingControlPointFields handleFields(CircleHandle which);
    void refreshSizeLabel();
    QRectF disc(double grow = 0) const;

    double controlPointSize_;
    double snapThreshold_;
    const DrawingConstraintServiceProtocol& constraints_;
    ShapeResizeSession session_{[this] { refreshSizeLabel(); }};
    std::array<ShapeControlPoint*, allCircleHandles.size()> handles_{};
    DimensionLabelView* sizeLabel_ = nullptr;
};

} // namespace lumadex
