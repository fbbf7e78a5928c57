#include "model/AnyAnnotation.h"

#include "AnnotationFixtures.h"
#include "model/geometry.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::fixedId;
using test::red;

constexpr double eps = std::numeric_limits<double>::epsilon();

void expectRect(const QRectF& actual, double x, double y, double w, double h) {
    EXPECT_EQ(actual.x(), x);
    EXPECT_EQ(actual.y(), y);
    EXPECT_EQ(actual.width(), w);
    EXPECT_EQ(actual.height(), h);
}

TEST(AnnotationBoundsTest, HorizontalArrowGetsTheTolerance) {
    AnyAnnotation arrow =
        ArrowAnnotation{fixedId(1), AnnotationType::arrow, {10, 20}, {110, 20}, {}, red, 2};
    expectRect(arrow.bounds(), 10, 20, 100 + 1e-9, 1e-9);
    arrow.setBounds(QRectF(0, 0, 200, 50));
    const auto& moved = *arrow.as<ArrowAnnotation>();
    EXPECT_EQ(moved.startPoint, QPointF(0, 0));
    EXPECT_EQ(moved.endPoint.x(), 200 * (100 / (100 + 1e-9)));
    EXPECT_LT(moved.endPoint.x(), 200);
    EXPECT_EQ(moved.endPoint.y(), 0);
}

TEST(AnnotationBoundsTest, ArrowToleranceScalesWithLargeCoordinates) {
    const ArrowAnnotation arrow{
        fixedId(1), AnnotationType::arrow, {1e7, 5}, {3e7, 9}, {{2e7, 1}}, red, 2};
    const QRectF b = arrow.bounds();
    EXPECT_EQ(b.x(), 1e7);
    EXPECT_EQ(b.y(), 1);
    EXPECT_EQ(b.width(), 2e7 + 3e7 * 4 * eps);
    EXPECT_EQ(b.height(), 8 + 1e-9);
}

TEST(AnnotationBoundsTest, ArrowMapsControlPointsAndUsesTheRawOrigin) {
    AnyAnnotation arrow =
        ArrowAnnotation{fixedId(1), AnnotationType::arrow, {0, 0}, {100, 100}, {{50, 0}}, red, 2};
    arrow.setBounds(QRectF(10, 10, -50, 50)); // negative width: size read as 50, origin as given
    const auto& a = *arrow.as<ArrowAnnotation>();
    EXPECT_EQ(a.startPoint, QPointF(10, 10));
    EXPECT_NEAR(a.endPoint.x(), 60, 1e-6);
    EXPECT_NEAR(a.controlPoints[0].x(), 35, 1e-6);
    EXPECT_EQ(a.controlPoints[0].y(), 10);
}

TEST(AnnotationBoundsTest, ShapesAroundACentre) {
    AnyAnnotation circle =
        CircleAnnotation{fixedId(3), AnnotationType::circle, {0, 0}, 1, red, 1, FillMode::stroke};
    circle.setBounds(QRectF(0, 0, 100, 40));
    EXPECT_EQ(circle.as<CircleAnnotation>()->center, QPointF(50, 20));
    EXPECT_EQ(circle.as<CircleAnnotation>()->radius, 20);
    expectRect(circle.bounds(), 30, 0, 40, 40);

    for (AnyAnnotation a :
         {AnyAnnotation(
              NumberAnnotation{fixedId(5), AnnotationType::number, {0, 0}, 1, red, 10, 0}),
          AnyAnnotation(EmojiAnnotation{
              fixedId(8), AnnotationType::emoji, {0, 0}, QStringLiteral("x"), 10, red, 0, 0})}) {
        expectRect(a.bounds(), -5, -5, 10, 10);
        a.setBounds(QRectF(100, 0, -60, 80)); // middle (70, 40), smaller side 60
        expectRect(a.bounds(), 40, 10, 60, 60);
    }
}

TEST(AnnotationBoundsTest, StoredBoundsAreKeptAsGiven) {
    AnyAnnotation rectangle = test::oneOfEach()[1];
    rectangle.setBounds(QRectF(10, 10, -40, 20));
    expectRect(rectangle.bounds(), 10, 10, -40, 20);
    AnyAnnotation blur = test::oneOfEach()[6];
    blur.setBounds(QRectF(1, 1, 2, -3));
    expectRect(blur.bounds(), 1, 1, 2, -3);
}

TEST(AnnotationBoundsTest, DegenerateStrokesStayPut) {
    for (const std::vector<QPointF>& points : std::vector<std::vector<QPointF>>{
             {{5, 5}}, {{0, 3}, {10, 3}, {20, 3}}, {{4, 0}, {4, 9}}}) {
        AnyAnnotation brush =
            BrushAnnotation{fixedId(6), AnnotationType::brush, points, red, 2, false};
        brush.setBounds(QRectF(0, 0, 100, 100));
        EXPECT_EQ(brush.as<BrushAnnotation>()->points, points);
    }
    AnyAnnotation empty = BrushAnnotation{fixedId(6), AnnotationType::brush, {}, red, 2, false};
    expectRect(empty.bounds(), 0, 0, 0, 0);
    AnyAnnotation stroke =
        BrushAnnotation{fixedId(6), AnnotationType::brush, {{0, 0}, {10, 20}}, red, 2, false};
    stroke.setBounds(QRectF(100, 100, 20, 10));
    EXPECT_EQ(stroke.as<BrushAnnotation>()->points, (std::vector<QPointF>{{100, 100}, {120, 110}}));
}

TEST(AnnotationBoundsTest, MeasurementCentresAFlatAxis) {
    AnyAnnotation vertical = test::oneOfEach()[8]; // (50, 10) to (50, 90)
    expectRect(vertical.bounds(), 50, 10, 0, 80);
    vertical.setBounds(QRectF(0, 0, 200, 40));
    const auto& m = *vertical.as<MeasurementAnnotation>();
    EXPECT_EQ(m.startPoint, QPointF(100, 0));
    EXPECT_EQ(m.endPoint, QPointF(100, 40));

    AnyAnnotation reversed =
        MeasurementAnnotation{fixedId(9), AnnotationType::measurement, {90, 30}, {10, 10}, red, 2};
    expectRect(reversed.bounds(), 10, 10, 80, 20);
    reversed.setBounds(QRectF(100, 50, -40, -10)); // standardised: (60, 40, 40, 10)
    EXPECT_EQ(reversed.as<MeasurementAnnotation>()->startPoint, QPointF(100, 50));
    EXPECT_EQ(reversed.as<MeasurementAnnotation>()->endPoint, QPointF(60, 40));
}

TEST(AnnotationBoundsTest, TypeColorAndStrokeWidthReachEveryCase) {
    AnyAnnotation rectangle = test::oneOfEach()[1];
    rectangle.as<RectangleAnnotation>()->type = AnnotationType::circle;
    EXPECT_EQ(rectangle.type(), AnnotationType::rectangle);
    AnyAnnotation stroke = test::oneOfEach()[5];
    EXPECT_EQ(stroke.type(), AnnotationType::highlighter);
    for (AnyAnnotation a : test::oneOfEach()) {
        const AnyAnnotation before = a;
        a.setColor(CodableColor{0, 0.5, 0, 1});
        EXPECT_EQ(a, before); // colour never takes part in equality
        EXPECT_EQ(a.toJson()["data"]["color"], (CodableColor{0, 0.5, 0, 1}).toJson());
        a.setStrokeWidth(77);
        EXPECT_EQ(a.toJson()["data"]["strokeWidth"], 77.0);
        EXPECT_EQ(a.id(), before.id());
    }
}

} // namespace
} // namespace lumadex
