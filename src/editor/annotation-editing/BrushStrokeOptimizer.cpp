#include "editor/annotation-editing/BrushStrokeOptimizer.h"

#include <cmath>
#include <utility>

namespace lumadex {

namespace {

double distance(QPointF a, QPointF b) {
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool sameValue(QPointF a, QPointF b) {
    return a.x() == b.x() && a.y() == b.y();
}

void appendLastIfMissing(std::vector<QPointF>& kept, const std::vector<QPointF>& points) {
    if (!sameValue(kept.back(), points.back())) {
        kept.push_back(points.back());
    }
}

// Ramer-Douglas-Peucker: marks the points of points[first ... last] that stay. An explicit
// stack instead of recursion: a long stroke may split thousands of levels deep.
void markKept(const std::vector<QPointF>& points, double tolerance, std::vector<bool>& kept) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, points.size() - 1}};
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        const QPointF a = points[first];
        const QPointF b = points[last];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double lengthSquared = dx * dx + dy * dy;
        double largest = 0;
        std::size_t index = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const QPointF p = points[i];
            const double d =
                lengthSquared != 0
                    ? std::fabs(dy * p.x() - dx * p.y() + b.x() * a.y() - b.y() * a.x()) /
                          std::sqrt(lengthSquared)
                    : distance(a, p);
            if (d > largest) { // the first of equal maxima wins
                largest = d;
                index = i;
            }
        }
        if (last - first < 2 || largest <= tolerance) {
            continue;
        }
        kept[index] = true;
        ranges.emplace_back(first, index);
        ranges.emplace_back(index, last);
    }
}

} // namespace

const BrushStrokeOptimizer& BrushStrokeOptimizer::shared() {
    static const BrushStrokeOptimizer optimizer;
    return optimizer;
}

std::vector<QPointF>
BrushStrokeOptimizer::thinByDistance(const std::vector<QPointF>& points) const {
    if (points.size() < minPointsForSmoothing) {
        return points;
    }
    std::vector<QPointF> kept{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (distance(kept.back(), points[i]) >= minPointDistance) {
            kept.push_back(points[i]);
        }
    }
    appendLastIfMissing(kept, points);
    return kept;
}

std::vector<QPointF>
BrushStrokeOptimizer::thinBySpeed(const std::vector<QPointF>& points,
                                  const std::vector<double>& timestamps) const {
    if (points.size() < minPointsForSmoothing || timestamps.size() != points.size()) {
        return points;
    }
    std::vector<QPointF> kept{points.front()};
    std::size_t lastKept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = distance(points[lastKept], points[i]);
        const double dt = timestamps[i] - timestamps[lastKept];
        double required = minPointDistance;
        if (dt > 0) {
            const double speed = d / dt;
            if (speed > fastDrawingSpeedThreshold) {
                required = maxPointDistance;
            } else if (speed < slowDrawingSpeedThreshold) {
                required = minPointDistance;
            } else {
                required =
                    minPointDistance + (speed - slowDrawingSpeedThreshold) /
                                           (fastDrawingSpeedThreshold - slowDrawingSpeedThreshold) *
                                           (maxPointDistance - minPointDistance);
            }
        }
        if (d >= required) {
            kept.push_back(points[i]);
            lastKept = i;
        }
    }
    appendLastIfMissing(kept, points);
    return kept;
}

std::vector<QPointF>
BrushStrokeOptimizer::interpolateCatmullRom(const std::vector<QPointF>& points) const {
    if (points.size() < minPointsForSmoothing) {
        return points;
    }
    const std::size_t n = points.size();
    std::vector<QPointF> out;
    out.reserve(1 + static_cast<std::size_t>(interpolationSegments) * (n - 1));
    out.push_back(points.front());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = i == 0 ? points[0] : points[i - 1];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = i + 2 < n ? points[i + 2] : p2;
        for (int k = 1; k <= interpolationSegments; ++k) {
            const double t = static_cast<double>(k) / interpolationSegments;
            const double t2 = t * t;
            const double t3 = t2 * t;
            // Hermite curve from p1 to p2 with tangents 0.25 × (p2 − p0) and 0.25 × (p3 − p1).
            const double w0 = -0.25 * t + 0.5 * t2 - 0.25 * t3;
            const double w1 = 1 - 2.75 * t2 + 1.75 * t3;
            const double w2 = 0.25 * t + 2.5 * t2 - 1.75 * t3;
            const double w3 = -0.25 * t2 + 0.25 * t3;
            out.push_back(p0 * w0 + p1 * w1 + p2 * w2 + p3 * w3);
        }
    }
    return out;
}

std::vector<QPointF> BrushStrokeOptimizer::simplify(const std::vector<QPointF>& points,
                                                    double tolerance) const {
    if (points.size() < minPointsForSmoothing) {
        return points;
    }
    std::vector<bool> kept(points.size(), false);
    kept.front() = true;
    kept.back() = true;
    markKept(points, tolerance, kept);
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) {
            out.push_back(points[i]);
        }
    }
    return out;
}

} // namespace lumadex
