#pragma once

#include "editor/annotation-toolbar/DraggableHandle.h"

#include <QString>
#include <functional>

namespace lumadex {

// An angle in degrees taken to the nearest multiple of 15, halves away from zero.
double snappedRotationAngle(double degrees);

// The angle of a pointer around a centre, in degrees: 0 straight above, growing clockwise on
// screen (y down), in (−90, 270]; snapped to 15 degrees while Shift is down.
double rotationHandleAngle(QPointF point, QPointF center, bool shiftDown);

// The handle that turns a selected rectangle or text box: a disc with a clockwise arrow,
// 18 points across in a 28-point hit circle, placed 34 points above the top edge's middle. It
// drags like every handle and reports the absolute angle of the dragged point around `center`.
class AnnotationRotationControlPoint : public DraggableHandle {
public:
    static constexpr double diameter = 18;
    static constexpr double hitAreaDiameter = 28;
    static constexpr double distanceAboveTopEdge = 34;
    static constexpr double dragScale = 1.12;
    static constexpr double hoverScale = 1.06;

    AnnotationRotationControlPoint(QPointF position, QPointF center,
                                   std::function<void(double)> onDrag,
                                   std::function<void()> onDragStart = {},
                                   std::function<void()> onDragEnd = {},
                                   QGraphicsItem* parent = nullptr);

    // Where the handle sits for an unrotated box with that top edge.
    static QPointF placement(QPointF topEdgeMiddle);
    // What assistive technology announces for the handle.
    static QString accessibilityLabel();

    // The owner's rebuild after the annotation changed; hover and drag state carry over.
    void rebuild(QPointF position, QPointF center, std::function<void(double)> onDrag,
                 std::function<void()> onDragStart = {}, std::function<void()> onDragEnd = {});

    QPointF center() const { return center_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragChanged(QPointF point, Qt::KeyboardModifiers modifiers) override;
    double stateScale() const override;

private:
    QPointF center_;
    std::function<void(double)> onDrag_;
};

} // namespace lumadex
