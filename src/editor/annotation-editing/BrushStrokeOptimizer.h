#pragma once

#include <QPointF>
#include <vector>

namespace lumadex {

// Turns the raw samples of a free-hand stroke into the points that are stored.
class BrushStrokeOptimizerProtocol {
public:
    virtual ~BrushStrokeOptimizerProtocol() = default;

    virtual std::vector<QPointF> thinByDistance(const std::vector<QPointF>& points) const = 0;
    virtual std::vector<QPointF> thinBySpeed(const std::vector<QPointF>& points,
                                             const std::vector<double>& timestamps) const = 0;
    virtual std::vector<QPointF>
    interpolateCatmullRom(const std::vector<QPointF>& points) const = 0;
    virtual std::vector<QPointF> simplify(const std::vector<QPointF>& points,
                                          double tolerance) const = 0;
};

// Thins the samples by distance or by drawing speed (the faster the pointer, the larger the
// gap between kept samples), smooths them with a Catmull-Rom spline and simplifies the result
// with Ramer-Douglas-Peucker. Holds only constants, so one instance serves every layer. Every
// operation returns a stroke of fewer than 3 points unchanged and keeps the first and the last
// point.
class BrushStrokeOptimizer : public BrushStrokeOptimizerProtocol {
public:
    static constexpr std::size_t minPointsForSmoothing = 3;
    static constexpr double catmullRomTension = 0.5; // tangent factor (1 - tension) / 2 = 0.25
    static constexpr int interpolationSegments = 4;
    static constexpr double minPointDistance = 2;
    static constexpr double maxPointDistance = 20;
    static constexpr double fastDrawingSpeedThreshold = 500; // points per second
    static constexpr double slowDrawingSpeedThreshold = 100; // points per second

    static const BrushStrokeOptimizer& shared();

    // Keeps samples at least 2 points from the last kept one.
    std::vector<QPointF> thinByDistance(const std::vector<QPointF>& points) const override;
    // Keeps samples far enough from the last kept one for the speed at which it was reached;
    // timestamps in seconds, one per point (otherwise the points come back unchanged).
    std::vector<QPointF> thinBySpeed(const std::vector<QPointF>& points,
                                     const std::vector<double>& timestamps) const override;
    // 1 + 4 × (n − 1) points through every input point.
    std::vector<QPointF> interpolateCatmullRom(const std::vector<QPointF>& points) const override;
    // Drops points within `tolerance` of the chord, recursively.
    std::vector<QPointF> simplify(const std::vector<QPointF>& points,
                                  double tolerance) const override;
};

} // namespace lumadex
