#include "editor/annotation-editing/BrushStrokeOptimizer.h"
#include "editor/annotation-editing/DrawingConstraintService.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Points = std::vector<QPointF>;

void expectPoints(const Points& actual, const Points& expected, const char* name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << name << " point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << name << " point " << i;
    }
}

const BrushStrokeOptimizer& optimizer() {
    return BrushStrokeOptimizer::shared();
}

TEST(BrushStrokeOptimizerTest, TwoPointsPassEveryStepUnchanged) {
    const Points two{{0, 0}, {0.5, 0}};
    expectPoints(optimizer().thinByDistance(two), two, "distance");
    expectPoints(optimizer().thinBySpeed(two, {0, 10}), two, "speed");
    expectPoints(optimizer().interpolateCatmullRom(two), two, "spline");
    expectPoints(optimizer().simplify(two, 1.5), two, "simplify");
}

TEST(BrushStrokeOptimizerTest, DistanceThinningKeepsTwoPointsApartAndTheLastPoint) {
    expectPoints(optimizer().thinByDistance({{0, 0}, {1, 0}, {2, 0}, {2.5, 0}}),
                 {{0, 0}, {2, 0}, {2.5, 0}}, "distance");
}

TEST(BrushStrokeOptimizerTest, SpeedThinningMeasuresFromTheLastKeptSample) {
    struct Case {
        const char* name;
        Points points;
        std::vector<double> timestamps;
        Points expected;
    };
    const std::vector<Case> cases{
        {"count mismatch: unchanged", {{0, 0}, {1, 0}, {2, 0}}, {0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
        // 15 points at 300 points per second need 11 and stay.
        {"ramp keeps", {{0, 0}, {15, 0}, {15, 1}}, {0, 0.05, 10}, {{0, 0}, {15, 0}, {15, 1}}},
        // 15 points at 600 points per second need 20: dropped, and the end appended.
        {"fast drops", {{0, 0}, {15, 0}, {16, 0}}, {0, 0.025, 0.0251}, {{0, 0}, {16, 0}}},
        // Same timestamp as the last kept sample: judged by the 2-point distance.
        {"same time",
         {{0, 0}, {3, 0}, {3.5, 0}, {30, 0}},
         {0, 0, 1, 100},
         {{0, 0}, {3, 0}, {30, 0}}},
        // Slow drawing keeps every sample 2 apart.
        {"slow", {{0, 0}, {2, 0}, {4, 0}}, {0, 1, 2}, {{0, 0}, {2, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        expectPoints(optimizer().thinBySpeed(c.points, c.timestamps), c.expected, c.name);
    }
}

TEST(BrushStrokeOptimizerTest, CatmullRomGivesFourPointsPerSegmentThroughTheInput) {
    const Points smooth = optimizer().interpolateCatmullRom({{0, 0}, {10, 10}, {20, 0}});
    // p0 repeated before the first segment, p2 after the last.
    const auto point = [](QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
        const double t2 = t * t;
        const double t3 = t2 * t;
        return p0 * (-0.25 * t + 0.5 * t2 - 0.25 * t3) + p1 * (1 - 2.75 * t2 + 1.75 * t3) +
               p2 * (0.25 * t + 2.5 * t2 - 1.75 * t3) + p3 * (-0.25 * t2 + 0.25 * t3);
    };
    const QPointF a(0, 0), b(10, 10), c(20, 0);
    expectPoints(smooth,
                 {a, point(a, a, b, c, 0.25), point(a, a, b, c, 0.5), point(a, a, b, c, 0.75), b,
                  point(a, b, c, c, 0.25), point(a, b, c, c, 0.5), point(a, b, c, c, 0.75), c},
                 "spline");
    // Golden values of the first segment: tangent 0.25 × (b − a) at a, 0.25 × (c − a) at b.
    EXPECT_NEAR(smooth[2].x(), 4.6875, 1e-12);
    EXPECT_NEAR(smooth[2].y(), 5.3125, 1e-12);
}

TEST(BrushStrokeOptimizerTest, SimplifyDropsWhatLiesWithinTheTolerance) {
    struct Case {
        const char* name;
        Points points;
        double tolerance;
        Points expected;
    };
    const std::vector<Case> cases{
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {5, 5}}, 1.5, {{0, 0}, {5, 5}}},
        {"1.5 from the chord", {{0, 0}, {5, 1.5}, {10, 0}}, 1.5, {{0, 0}, {10, 0}}},
        {"1.6 from the chord", {{0, 0}, {5, 1.6}, {10, 0}}, 1.5, {{0, 0}, {5, 1.6}, {10, 0}}},
        {"highlighter tolerance", {{0, 0}, {5, 1.9}, {10, 0}}, 2.0, {{0, 0}, {10, 0}}},
        {"zero drops only points on the chord",
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}},
         0,
         {{0, 0}, {10, 0}, {10, 10}}},
        {"closed stroke measures from its start",
         {{0, 0}, {1, 0}, {3, 3}, {0, 0}},
         1.5,
         {{0, 0}, {3, 3}, {0, 0}}},
        {"splits recursively",
         {{0, 0}, {5, 5}, {10, 0}, {15, 5}, {20, 0}},
         1.5,
         {{0, 0}, {5, 5}, {10, 0}, {15, 5}, {20, 0}}},
    };
    for (const Case& c : cases) {
        expectPoints(optimizer().simplify(c.points, c.tolerance), c.expected, c.name);
    }
}

TEST(DrawingConstraintServiceTest, ShiftSquareGrowsTowardTheQuadrantOfThePointer) {
    const auto& service = DrawingConstraintService::shared();
    EXPECT_EQ(service.constrainToSquare({100, 100}, {70, 140}), QRectF(60, 100, 40, 40));
    EXPECT_EQ(service.constrainToSquare({0, 0}, {-10, -25}), QRectF(-25, -25, 25, 25));
    EXPECT_EQ(service.constrainToSquare({0, 0}, {30, 0}), QRectF(0, 0, 30, 30));
    const QRectF none = service.constrainToSquare({7, 8}, {7, 8});
    EXPECT_EQ(none.topLeft(), QPointF(7, 8));
    EXPECT_EQ(none.width(), 0);
}

TEST(DrawingConstraintServiceTest, SnapsToTheFirstCommonSizeWithinTheTolerance) {
    struct Case {
        double value;
        double tolerance;
        SnapResult expected;
    };
    const std::vector<Case> cases{
        {98, 3, {true, 100}},
        {95, 3, {false, 95}},
        {1195, 8, {true, 1200}},
        {500, 0, {true, 500}},
        {501, 0, {false, 501}},
        {2050, 60, {true, 2000}},
        {2100, 60, {false, 2100}},
        {55, 5, {true, 50}},
        {57, 8, {true, 50}},
        {1100, 0, {true, 1100}},
        {1100 - 1e-9, 0, {false, 1100 - 1e-9}},
        {503, 5, {true, 500}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingConstraintService::shared().snapToCommonSize(c.value, c.tolerance),
                  c.expected)
            << c.value << " within " << c.tolerance;
    }
}

} // namespace
} // namespace lumadex
