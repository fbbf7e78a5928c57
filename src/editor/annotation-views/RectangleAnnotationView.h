#pragma once

#include "editor/annotation-views/ShapeAnnotationView.h"
#include "model/Annotations.h"

namespace lumadex {

class AnnotationRotationControlPoint;

// A placed rectangle, painted by its fill mode and turned about its centre. While selected: an
// outline 2 outside it (accent at 0.5), eight resize handles that turn with it, and a rotation
// handle 34 above the top edge on a connector line; while a resize handle is dragged, the size
// label above it, green once a size has snapped. Resizing works in the unrotated frame (corners
// keep the ratio with Shift and snap otherwise, edges move one side); the rotation handle
// reports its angle as it is. Clicks land on the rectangle as drawn, turned with it.
class RectangleAnnotationView final
    : public ShapeAnnotationView<RectangleAnnotation, allRectangleHandles.size()> {
public:
    RectangleAnnotationView(RectangleAnnotation annotation, bool isSelected, Closures closures,
                            double controlPointSize, double snapThreshold,
                            const DrawingConstraintServiceProtocol& constraintService,
                            QGraphicsItem* parent = nullptr);
    ~RectangleAnnotationView() override;

    bool isWidthSnapped() const { return session().flags().width; }
    bool isHeightSnapped() const { return session().flags().height; }
    // The handle at that place; null while not selected.
    ShapeControlPoint* handle(RectangleHandle which) const;
    AnnotationRotationControlPoint* rotationHandle() const { return rotationHandle_; }

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;
    RotatingControlPointFields handlePlacement(std::size_t index) override;
    std::pair<QString, QPointF> sizeLabelContent() const override;

private:
    void syncRotationHandle();

    AnnotationRotationControlPoint* rotationHandle_ = nullptr;
};

} // namespace lumadex
