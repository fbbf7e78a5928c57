#include "editor/annotation-views/RotationGeometry.h"

#include <cmath>
#include <numbers>

namespace lumadex {

QPointF rotatedPoint(QPointF point, QPointF center, double degrees) {
    if (degrees == 0) {
        return point;
    }
    const double a = degrees * std::numbers::pi / 180;
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    return {center.x() + dx * std::cos(a) - dy * std::sin(a),
            center.y() + dx * std::sin(a) + dy * std::cos(a)};
}

} // namespace lumadex
