#pragma once

#include "editor/annotation-views/PlacedAnnotationView.h"
#include "editor/annotation-views/ShapeResizeSession.h"
#include "model/Annotations.h"

namespace lumadex {

class AnnotationRotationControlPoint;
class DimensionLabelView;

// A placed rectangle, painted by its fill mode and turned about its centre. While selected: an
// outline 2 outside it (accent at 0.5), eight resize handles that turn with it, and a rotation
// handle 34 above the top edge on a connector line; while a resize handle is dragged, the size
// label above it, green once a size has snapped. Resizing works in the unrotated frame (corners
// keep the ratio with Shift and snap otherwise, edges move one side); the rotation handle
// reports its angle as it is. Clicks land on the rectangle as drawn, turned with it.
class RectangleAnnotationView final : public PlacedAnnotationView<RectangleAnnotation> {
public:
    RectangleAnnotationView(RectangleAnnotation annotation, bool isSelected, Closures closures,
                            double controlPointSize, double snapThreshold,
                            const DrawingConstraintServiceProtocol& constraintService,
                            QGraphicsItem* parent = nullptr);
    ~RectangleAnnotationView() override;

    bool isDraggingControlPoint() const { return session_.isDragging(); }
    bool isWidthSnapped() const { return session_.flags().width; }
    bool isHeightSnapped() const { return session_.flags().height; }
    // The handle at that place; null while not selected.
    ShapeControlPoint* handle(RectangleHandle which) const;
    AnnotationRotationControlPoint* rotationHandle() const { return rotationHandle_; }
    // The size label; null unless a resize handle is being dragged.
    DimensionLabelView* sizeLabel() const { return sizeLabel_; }

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;

private:
    RotatingControlPointFields handleFields(RectangleHandle which);
    void resize(RectangleHandle which, QPointF point, bool shiftDown);
    void refreshSizeLabel();
    void syncRotationHandle();
    // The rotation connector's two ends, turned with the rectangle.
    std::pair<QPointF, QPointF> connector() const;

    double controlPointSize_;
    double snapThreshold_;
    const DrawingConstraintServiceProtocol& constraints_;
    ShapeResizeSession session_{[this] { refreshSizeLabel(); }};
    std::array<ShapeControlPoint*, allRectangleHandles.size()> handles_{};
    AnnotationRotationControlPoint* rotationHandle_ = nullptr;
    DimensionLabelView* sizeLabel_ = nullptr;
};

} // namespace lumadex
