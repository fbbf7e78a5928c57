#pragma once

#include "editor/annotation-toolbar/ControlPointType.h"
#include "editor/annotation-toolbar/DraggableHandle.h"

#include <functional>

namespace lumadex {

// What a drag handle tells its owner. `onDragWithModifiers`, when set, receives every report
// with the Shift state instead of `onDrag`.
struct ControlPointCallbacks {
    std::function<void(QPointF)> onDrag;
    std::function<void(QPointF, bool)> onDragWithModifiers;
    std::function<void()> onDragStart;
    std::function<void()> onDragEnd;
};

// The round drag handle at the ends, corners and edges of a selected annotation: a 14-point
// disc in a 24-point hit circle, drawn larger while hovered (1.1) and dragged (1.2), whatever
// size its owner asks for. Each report is the absolute dragged position in the parent's
// coordinates with Shift read from that report's event.
class EnhancedControlPoint : public DraggableHandle {
public:
    static constexpr double diameter = 14;
    static constexpr double hitAreaDiameter = 24;
    static constexpr double dragScale = 1.2;
    static constexpr double hoverScale = 1.1;

    EnhancedControlPoint(QPointF position, ControlPointCallbacks callbacks,
                         ControlPointType controlPointType, QGraphicsItem* parent = nullptr);

    // The owner's rebuild after the annotation changed; hover and drag state carry over.
    void rebuild(QPointF position, ControlPointCallbacks callbacks,
                 ControlPointType controlPointType);

    ControlPointType controlPointType() const { return controlPointType_; }
    // The Shift state of the latest report; false when no drag is under way.
    bool isShiftKeyPressed() const { return shiftKeyPressed_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragChanged(QPointF point, Qt::KeyboardModifiers modifiers) override;
    void dragEnded() override;
    double stateScale() const override;

private:
    ControlPointCallbacks callbacks_;
    ControlPointType controlPointType_;
    bool shiftKeyPressed_ = false;
};

} // namespace lumadex
