#pragma once

#include "editor/annotation-toolbar/EnhancedControlPoint.h"

#include <optional>

namespace lumadex {

// What the owner of a rotating resize handle passes at every build.
struct RotatingControlPointFields {
    QPointF position;    // the corner or edge midpoint in the unrotated frame
    double size = 0;     // the owner's handle size; the handle's own sizes are fixed
    double rotation = 0; // degrees, clockwise on screen
    std::optional<QPointF> rotationCenter; // none: the handle turns about its own position
    std::function<void(QPointF)> onDrag;
    std::function<void(QPointF, bool)> onDragWithModifiers;
    ControlPointType controlPointType = ControlPointType::corner;
    std::function<void()> onDragStart;
    std::function<void()> onDragEnd;
};

// A resize handle of a rotated annotation whose owner computes in the unrotated frame: drawn at
// `position` turned by `rotation` about the centre, each dragged point turned back by the same
// angle about the same centre before the owner sees it. The start and end of a drag pass
// through untouched. A rebuild keeps the drag under way; later reports use its angle and centre.
class RotatingControlPoint : public EnhancedControlPoint {
public:
    void rebuild(RotatingControlPointFields fields);

protected:
    explicit RotatingControlPoint(RotatingControlPointFields fields, QGraphicsItem* parent);
};

// The rotating resize handle of the rectangle and circle views.
class ShapeControlPoint final : public RotatingControlPoint {
public:
    explicit ShapeControlPoint(RotatingControlPointFields fields, QGraphicsItem* parent = nullptr)
        : RotatingControlPoint(std::move(fields), parent) {}
};

// The rotating resize handle of the text view.
class TextControlPoint final : public RotatingControlPoint {
public:
    explicit TextControlPoint(RotatingControlPointFields fields, QGraphicsItem* parent = nullptr)
        : RotatingControlPoint(std::move(fields), parent) {}
};

} // namespace lumadex
