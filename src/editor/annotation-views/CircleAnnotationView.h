#pragma once

#include "editor/annotation-views/ShapeAnnotationView.h"
#include "model/Annotations.h"

namespace lumadex {

// A placed circle, painted by its fill mode. While selected: an outline 2 outside it (accent at
// 0.5) and a handle at each end of the horizontal and vertical diameters that changes the radius
// about the fixed centre, its diameter snapped to a common size; while one is dragged, the label
// "⌀ Npx" above the circle, green once the diameter has snapped. Shift changes nothing. Clicks
// land on the disc.
class CircleAnnotationView final
    : public ShapeAnnotationView<CircleAnnotation, allCircleHandles.size()> {
public:
    CircleAnnotationView(CircleAnnotation annotation, bool isSelected, Closures closures,
                         double controlPointSize, double snapThreshold,
                         const DrawingConstraintServiceProtocol& constraintService,
                         QGraphicsItem* parent = nullptr);

    // "⌀ " and the diameter rounded to a whole number, halves away from zero, then "px".
    static QString diameterLabel(double diameter);

    bool isDiameterSnapped() const { return session().flags().width; }
    ShapeControlPoint* handle(CircleHandle which) const;

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    RotatingControlPointFields handlePlacement(std::size_t index) override;
    std::pair<QString, QPointF> sizeLabelContent() const override;

private:
    QRectF disc(double grow = 0) const;
};

} // namespace lumadex
