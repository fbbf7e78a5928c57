#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

AnyAnnotation rectangleAt(QRectF bounds, double rotation = 0, FillMode fill = FillMode::stroke,
                          double strokeWidth = 4) {
    return RectangleAnnotation{
        annotationId(1), AnnotationType::rectangle, bounds, red, strokeWidth, fill, 0, rotation};
}

AnyAnnotation circleAt(double radius, double strokeWidth, FillMode fill) {
    return CircleAnnotation{
        annotationId(2), AnnotationType::circle, {0, 0}, radius, red, strokeWidth, fill};
}

AnyAnnotation lineArrow(std::vector<QPointF> controlPoints = {}) {
    return ArrowAnnotation{
        annotationId(3), AnnotationType::arrow, {0, 50}, {100, 50}, controlPoints, red, 4};
}

AnyAnnotation lineMeasurement() {
    return MeasurementAnnotation{
        annotationId(4), AnnotationType::measurement, {0, 50}, {100, 50}, red, 4};
}

AnyAnnotation stroke(std::vector<QPointF> points, double strokeWidth) {
    BrushAnnotation brush;
    brush.id = annotationId(5);
    brush.points = std::move(points);
    brush.strokeWidth = strokeWidth;
    return brush;
}

AnyAnnotation badge(double size) {
    return NumberAnnotation{annotationId(6), AnnotationType::number, {0, 0}, 1, red, size, 0};
}

AnyAnnotation emoji(double rotation) {
    EmojiAnnotation e;
    e.id = annotationId(7);
    e.center = {0, 0};
    e.size = 40;
    e.rotation = rotation;
    return e;
}

struct ClickCase {
    const char* name;
    AnyAnnotation annotation;
    QPointF point;
    bool hit;
};

TEST(HitTestingTest, ClickAreaIsTheBoundsGrownByTenHalfOpenAndTurnedWithTheShape) {
    const std::vector<ClickCase> cases{
        {"on the grown minimum edge", rectangleAt({100, 100, 50, 50}), {90, 120}, true},
        {"on the grown maximum edge", rectangleAt({100, 100, 50, 50}), {160, 120}, false},
        {"just outside the minimum edge", rectangleAt({100, 100, 50, 50}), {89.9, 120}, false},
        {"rotated: above the centre", rectangleAt({0, 0, 100, 20}, 90), {50, -30}, true},
        {"rotated: inside the unrotated box", rectangleAt({0, 0, 100, 20}, 90), {95, 10}, false},
        {"unrotated: above the centre", rectangleAt({0, 0, 100, 20}, 0), {50, -30}, false},
        {"unrotated: inside the box", rectangleAt({0, 0, 100, 20}, 0), {95, 10}, true},
        {"emoji rotation ignored", emoji(45), {29, 29}, true},
        {"arrow: 9 below", lineArrow(), {50, 59}, true},
        {"arrow: 10 below (tiny height)", lineArrow(), {50, 60}, true},
        {"arrow: 11 below", lineArrow(), {50, 61}, false},
        {"arrow bent up to y 0", lineArrow({{50, 0}}), {50, -9}, true},
        {"measurement: 9 below", lineMeasurement(), {50, 59}, true},
        {"measurement: 10 below", lineMeasurement(), {50, 60}, false},
        {"empty stroke keeps the margin", stroke({}, 4), {-9, -9}, true},
    };
    auto model = makeViewModel();
    for (const ClickCase& c : cases) {
        EXPECT_EQ(model->annotationContainsPoint(c.annotation, c.point), c.hit) << c.name;
    }
}

struct EraserCase {
    const char* name;
    AnyAnnotation annotation;
    QPointF center;
    double radius;
    bool hit;
};

TEST(HitTestingTest, EraserFollowsTheDrawnShape) {
    const QRectF square(0, 0, 200, 200);
    const std::vector<EraserCase> cases{
        {"outlined circle, centre", circleAt(100, 4, FillMode::stroke), {0, 0}, 16, false},
        {"filled circle, centre", circleAt(100, 4, FillMode::fill), {0, 0}, 16, true},
        {"both circle, centre", circleAt(100, 4, FillMode::both), {0, 0}, 16, true},
        {"filled circle, 63.6 away", circleAt(50, 10, FillMode::fill), {45, 45}, 10, true},
        {"filled circle, 66.5 away", circleAt(50, 10, FillMode::fill), {47, 47}, 10, false},
        {"outlined circle, 36 away", circleAt(50, 10, FillMode::stroke), {36, 0}, 10, true},
        {"outlined circle, 34 away", circleAt(50, 10, FillMode::stroke), {34, 0}, 10, false},
        {"outline, 11 inside", rectangleAt(square), {11, 100}, 10, true},
        {"outline, 12.5 inside", rectangleAt(square), {12.5, 100}, 10, false},
        {"outline, 9 outside", rectangleAt(square), {-9, 100}, 10, true},
        {"outline, 11 outside (quick rejection)", rectangleAt(square), {-11, 100}, 10, false},
        {"outline, deep inside", rectangleAt(square), {100, 100}, 10, false},
        {"filled, deep inside", rectangleAt(square, 0, FillMode::fill), {100, 100}, 10, true},
        {"rotation ignored", rectangleAt({0, 0, 100, 20}, 90, FillMode::fill), {50, -30}, 5, false},
        {"one-point stroke, 12.7 away", stroke({{0, 0}}, 6), {9, 9}, 10, true},
        {"one-point stroke, 11 right (quick rejection)", stroke({{0, 0}}, 6), {11, 0}, 10, false},
        {"empty stroke", stroke({}, 6), {0, 0}, 10, false},
        {"stroke segment", stroke({{0, 0}, {100, 0}, {100, 100}}, 4), {50, 11}, 10, true},
        {"stroke corner gap", stroke({{0, 0}, {100, 0}, {100, 100}}, 4), {50, 13}, 10, false},
        {"marker, 25 away", badge(30), {15, 20}, 10, true},
        {"marker, 25.08 away", badge(30), {15, 20.1}, 10, false},
        {"marker, 25 right (maximum edge)", badge(30), {25, 0}, 10, false},
        {"marker, 25 left (minimum edge)", badge(30), {-25, 0}, 10, true},
        {"arrow control point ignored", lineArrow({{50, 0}}), {50, 5}, 5, false},
        {"arrow shaft", lineArrow(), {50, 54}, 5, true},
        {"text box without glyphs", text(8), {155, 20}, 6, true},
        {"text box out of reach", text(8), {157, 20}, 6, false},
    };
    auto model = makeViewModel();
    for (const EraserCase& c : cases) {
        EXPECT_EQ(model->annotationIntersectsEraser(c.annotation, c.center, c.radius), c.hit)
            << c.name;
    }
}

TEST(HitTestingTest, ListsHitsTopmostFirstAndHoverTakesTheTopmost) {
    auto model = makeViewModel();
    EXPECT_TRUE(model->annotationsAtPoint({5, 5}).empty());
    EXPECT_FALSE(model->topAnnotationAtPoint({5, 5}));

    model->addAnnotation(rectangle(0));
    model->addAnnotation(rectangle(1));
    model->addAnnotation(rectangle(2));
    model->setAnnotationsVisible(false); // callers decide about hidden layers

    std::vector<QUuid> ids;
    for (const AnyAnnotation& hit : model->annotationsAtPoint({20, 25})) {
        ids.push_back(hit.id());
    }
    EXPECT_EQ(ids, (std::vector<QUuid>{annotationId(2), annotationId(1), annotationId(0)}));
    EXPECT_EQ(model->topAnnotationAtPoint({20, 25})->id(), annotationId(2));
    EXPECT_EQ(model->topAnnotationAtPoint({20, 5})->id(), annotationId(1));
    EXPECT_TRUE(model->annotationsAtPoint({500, 500}).empty());
    EXPECT_FALSE(model->topAnnotationAtPoint({500, 500}));
}

} // namespace
} // namespace lumadex
