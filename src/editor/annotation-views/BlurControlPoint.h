#pragma once

#include "editor/annotation-views/RotatingControlPoint.h"

namespace lumadex {

// The resize handle on the corners and edges of a selected blur region. Blur regions never turn,
// so its fields carry no rotation and the dragged point reaches the owner as it is; like every
// handle it is 14 points across with a 24-point hit circle whatever size the owner passes.
class BlurControlPoint final : public RotatingControlPoint {
public:
    explicit BlurControlPoint(RotatingControlPointFields fields, QGraphicsItem* parent = nullptr)
        : RotatingControlPoint(std::move(fields), parent) {}
};

} // namespace lumadex
