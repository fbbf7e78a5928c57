// The resize handles of rotated annotations: drawn where the unrotated corner lands once
// turned, every dragged point turned back before the owner sees it.
#include "HandleSceneHarness.h"

#include "editor/annotation-views/RotatingControlPoint.h"
#include "editor/annotation-views/RotationGeometry.h"

namespace lumadex {
namespace {

void expectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
}

TEST(RotatedPoint, TurnsClockwiseOnScreenAboutTheCentre) {
    struct Case {
        QPointF point;
        QPointF center;
        double degrees;
        QPointF expected;
    };
    const std::vector<Case> cases = {
        {{150, 100}, {100, 100}, 90, {100, 150}}, {{100, 170}, {100, 100}, -90, {170, 100}},
        {{150, 100}, {100, 100}, 180, {50, 100}}, {{10, 0}, {0, 0}, 360, {10, 0}},
        {{12, 34}, {12, 34}, 73, {12, 34}}, // the centre itself stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        expectNear(rotatedPoint(c.point, c.center, c.degrees), c.expected);
    }
    // An angle of exactly 0 leaves the point bit for bit, whatever the centre.
    const QPointF odd(0.1 + 0.2, 1e-300);
    EXPECT_EQ(rotatedPoint(odd, {1e9, -3}, 0), odd);
    EXPECT_EQ(rotatedPoint(odd, {1e9, -3}, -0.0), odd);
}

class RotatingControlPointTest : public test::HandleSceneTest {
protected:
    RotatingControlPointFields fields(double rotation, std::optional<QPointF> center) {
        RotatingControlPointFields f;
        f.position = {150, 100};
        f.size = 10;
        f.rotation = rotation;
        f.rotationCenter = center;
        f.onDrag = log.onDrag();
        f.onDragStart = log.onStart();
        f.onDragEnd = log.onEnd();
        return f;
    }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(from, modifiers);
        moveTo(to, modifiers);
        release(to, modifiers);
    }
};

TEST_F(RotatingControlPointTest, AQuarterTurnDrawsTheHandleTurnedAndReportsTurnedBack) {
    ShapeControlPoint handle(fields(90, QPointF(100, 100)), owner);
    expectNear(handle.position(), {100, 150});
    drag({100, 150}, {100, 170});
    const auto reports = log.reports();
    ASSERT_EQ(reports.size(), 2u);
    expectNear(reports[0].point, {150, 100}); // the press: the unrotated position itself
    expectNear(reports[1].point, {170, 100});
    EXPECT_EQ(log.entries.front().kind, "start");
    EXPECT_EQ(log.entries.back().kind, "end");
}

TEST_F(RotatingControlPointTest, AHalfTurnReversesADrag) {
    TextControlPoint handle(fields(180, QPointF(100, 100)), owner);
    expectNear(handle.position(), {50, 100});
    drag({50, 100}, {60, 100});
    expectNear(log.reports().back().point, {140, 100});
}

TEST_F(RotatingControlPointTest, WithoutACentreTheHandleTurnsAboutItsOwnPosition) {
    ShapeControlPoint handle(fields(90, std::nullopt), owner);
    EXPECT_EQ(handle.position(), QPointF(150, 100));
    drag({150, 100}, {160, 100});
    expectNear(log.reports().back().point, {150, 90});
}

TEST_F(RotatingControlPointTest, NoRotationPassesPointsThroughUntouched) {
    ShapeControlPoint handle(fields(0, QPointF(7, 9)), owner);
    EXPECT_EQ(handle.position(), QPointF(150, 100));
    drag({150, 100}, {162.5, 91});
    EXPECT_EQ(log.reports().back().point, QPointF(162.5, 91));
}

TEST_F(RotatingControlPointTest, ShiftReachesTheModifierCallbackAndOnDragIsNotCalled) {
    RotatingControlPointFields f = fields(90, QPointF(100, 100));
    f.onDrag = [this](QPointF) { log.entries.push_back({"onDrag called", {}}); };
    f.onDragWithModifiers = log.onDragWithModifiers();
    ShapeControlPoint handle(std::move(f), owner);
    drag({100, 150}, {100, 170}, Qt::ShiftModifier);
    EXPECT_EQ(log.count("onDrag called"), 0);
    ASSERT_EQ(log.reports().size(), 2u);
    EXPECT_TRUE(log.reports().back().shift);
    expectNear(log.reports().back().point, {170, 100});
}

TEST_F(RotatingControlPointTest, ARebuildMidDragConvertsLaterReportsWithTheNewAngle) {
    TextControlPoint handle(fields(90, QPointF(100, 100)), owner);
    press({100, 150});
    handle.rebuild(fields(0, QPointF(100, 100))); // the owner's annotation lost its rotation
    EXPECT_TRUE(handle.isDragging()) << "the drag survives the rebuild";
    moveTo({100, 170});
    release({100, 170});
    // Still the drag start (100, 150) plus the translation, now not turned.
    expectNear(log.reports().back().point, {100, 170});
    EXPECT_EQ(log.count("start"), 1);
    EXPECT_EQ(log.count("end"), 1);
}

} // namespace
} // namespace lumadex
