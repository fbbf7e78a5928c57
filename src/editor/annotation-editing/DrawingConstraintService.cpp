#include "editor/annotation-editing/DrawingConstraintService.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumadex {

namespace {

// The common sizes with 100, 200, ... 2000 joined in, without duplicates, ascending.
std::vector<double> extendedSizes() {
    std::vector<double> sizes(DrawingConstraintService::commonSizes.begin(),
                              DrawingConstraintService::commonSizes.end());
    for (int size = 100; size <= 2000; size += 100) {
        sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

template <typename Sizes>
SnapResult firstWithin(const Sizes& sizes, double value, double tolerance) {
    for (const double size : sizes) {
        if (std::fabs(value - size) <= tolerance) {
            return {true, size};
        }
    }
    return {false, value};
}

} // namespace

const DrawingConstraintService& DrawingConstraintService::shared() {
    static const DrawingConstraintService service;
    return service;
}

QRectF DrawingConstraintService::constrainToSquare(QPointF start, QPointF current) const {
    const double dx = current.x() - start.x();
    const double dy = current.y() - start.y();
    const double side = std::max(std::fabs(dx), std::fabs(dy));
    const double endX = dx < 0 ? start.x() - side : start.x() + side;
    const double endY = dy < 0 ? start.y() - side : start.y() + side;
    return QRectF(std::min(start.x(), endX), std::min(start.y(), endY), side, side);
}

SnapResult DrawingConstraintService::snapToCommonSize(double value, double tolerance) const {
    if (value > 500) {
        return firstWithin(extendedSizes(), value, tolerance);
    }
    return firstWithin(commonSizes, value, tolerance);
}

} // namespace lumadex
