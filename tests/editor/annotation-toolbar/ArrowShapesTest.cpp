// The arrow's shaft, head and hit band, read back from their paths.
#include "editor/annotation-toolbar/ArrowShapes.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

std::vector<QPointF> corners(const QPainterPath& path) {
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        points.emplace_back(e.x, e.y);
    }
    // A closed subpath repeats its first point at the end.
    if (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    return points;
}

void expectNear(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << "point " << i;
    }
}

TEST(ArrowShapes, AHorizontalArrowHasItsShaftHeadAndBandWhereTheyBelong) {
    const QPointF start(0, 0);
    const QPointF end(100, 0);
    expectNear(corners(ArrowShape{start, end, 12}.path()), {{0, 0}, {90.4, 0}});
    expectNear(corners(ArrowheadShape{end, start, 12}.path()), {{100, 0}, {88, 6}, {88, -6}});
    expectNear(corners(ArrowHitTestShape{start, end, 20}.path()),
               {{0, 10}, {0, -10}, {100, -10}, {100, 10}});
}

TEST(ArrowShapes, FollowTheDirectionOfADiagonalArrow) {
    // A 3-4-5 arrow: the head is `size` long along the line and `size` wide across it.
    const QPointF start(0, 0);
    const QPointF end(30, 40);
    expectNear(corners(ArrowShape{start, end, 10}.path()), {{0, 0}, {25.2, 33.6}});
    expectNear(corners(ArrowheadShape{end, start, 10}.path()), {{30, 40}, {20, 35}, {28, 29}});
}

TEST(ArrowShapes, AnArrowShorterThanItsHeadPutsTheShaftEndBehindTheStart) {
    expectNear(corners(ArrowShape{{0, 0}, {5, 0}, 12}.path()), {{0, 0}, {-4.6, 0}});
    // The head is drawn in full, its base behind the start.
    expectNear(corners(ArrowheadShape{{5, 0}, {0, 0}, 12}.path()), {{5, 0}, {-7, 6}, {-7, -6}});
}

TEST(ArrowShapes, CoincidingPointsDrawNothingAndHitACircle) {
    const QPointF p(40, 30);
    EXPECT_TRUE((ArrowShape{p, p, 12}.path().isEmpty()));
    EXPECT_TRUE((ArrowheadShape{p, p, 12}.path().isEmpty()));
    const QPainterPath band = ArrowHitTestShape{p, p, 20}.path();
    EXPECT_EQ(band.boundingRect(), QRectF(30, 20, 20, 20));
    EXPECT_TRUE(band.contains(QPointF(40, 39.5)));
    EXPECT_FALSE(band.contains(QPointF(48, 38))) << "a circle, not its square";
}

TEST(ArrowShapes, TheBandEndsAtThePoints) {
    const QPainterPath band = ArrowHitTestShape{{0, 0}, {100, 0}, 20}.path();
    EXPECT_TRUE(band.contains(QPointF(50, 9)));
    EXPECT_FALSE(band.contains(QPointF(50, 11)));
    EXPECT_FALSE(band.contains(QPointF(-1, 0)));
    EXPECT_FALSE(band.contains(QPointF(101, 0)));
}

TEST(ArrowShapes, HeadSizeIsFourStrokeWidthsAtLeastTwelve) {
    for (const auto& [width, size] :
         std::vector<std::pair<double, double>>{{0, 12}, {1, 12}, {3, 12}, {6, 24}, {15, 60}}) {
        EXPECT_DOUBLE_EQ(arrowheadSizeForStroke(width), size) << width;
    }
}

} // namespace
} // namespace lumadex
