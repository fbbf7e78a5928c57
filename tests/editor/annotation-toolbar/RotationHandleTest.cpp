// The rotation handle: the absolute angle of the dragged point around the centre, its range
// and 15-degree snapping under Shift, and the drag rules it shares with every handle.
#include "HandleSceneHarness.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "platform/SymbolIcon.h"

#include <cmath>

namespace lumadex {
namespace {

TEST(RotationHandleAngle, IsZeroAboveAndGrowsClockwiseUpTo270) {
    const QPointF center(100, 100);
    struct Case {
        QPointF point;
        double angle;
    };
    const std::vector<Case> cases = {
        {{100, 50}, 0},    {{150, 100}, 90},
        {{100, 150}, 180}, {{50, 100}, 270}, // left is 270, never −90
        {{0, 100}, 270},   {{150, 50}, 45},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rotationHandleAngle(c.point, center, false), c.angle)
            << c.point.x() << ", " << c.point.y();
    }
    // Above and to the left: between −90 and 0.
    const double upLeft = rotationHandleAngle({99, 0}, center, false);
    EXPECT_LT(upLeft, 0);
    EXPECT_GT(upLeft, -1);
    const double leftUp = rotationHandleAngle({0, 99}, center, false);
    EXPECT_LT(leftUp, -89);
    EXPECT_GT(leftUp, -90);
}

TEST(RotationHandleAngle, ShiftSnapsToFifteenDegreesHalvesAwayFromZero) {
    const std::vector<std::pair<double, double>> cases = {
        {7.4, 0}, {7.5, 15}, {-7.5, -15}, {264, 270}, {-89, -90}, {22.4, 15}, {0, 0}};
    for (const auto& [angle, snapped] : cases) {
        EXPECT_DOUBLE_EQ(snappedRotationAngle(angle), snapped) << angle;
    }
    EXPECT_DOUBLE_EQ(rotationHandleAngle({150, 48}, {100, 100}, true), 45);
}

class RotationHandleDragTest : public test::HandleSceneTest {
protected:
    std::vector<double> angles;
    int starts = 0;
    int ends = 0;

    // A handle placed above the centre (100, 100) of a 100 × 100 box, moved by the owner to
    // wherever it was dragged.
    AnnotationRotationControlPoint* handle() {
        const QPointF center(100, 100);
        auto* item = new AnnotationRotationControlPoint(
            AnnotationRotationControlPoint::placement({100, 50}), center, {}, [this] { ++starts; },
            [this] { ++ends; }, owner);
        item->rebuild(
            item->position(), center,
            [this, item](double angle) {
                angles.push_back(angle);
                item->setPosition(item->position() + QPointF(7, 7));
            },
            [this] { ++starts; }, [this] { ++ends; });
        return item;
    }
};

TEST_F(RotationHandleDragTest, AClickReportsTheAngleOfItsOwnPosition) {
    auto* item = handle();
    EXPECT_EQ(item->position(), QPointF(100, 16)) << "34 points above the top edge";
    press({101, 17});
    release({101, 17});
    EXPECT_EQ(angles, std::vector<double>{0});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(owner->presses, 0);
}

TEST_F(RotationHandleDragTest, ADragReportsAbsoluteAnglesAndShiftSnapsThem) {
    handle();
    press({100, 16});
    moveTo({184, 100});                   // straight right of the centre
    moveTo({100, 184});                   // straight below
    moveTo({16, 100});                    // straight left
    moveTo({150, 45}, Qt::ShiftModifier); // about 42°, snapped
    release({150, 45}, Qt::ShiftModifier);
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_DOUBLE_EQ(angles[0], 0);
    EXPECT_DOUBLE_EQ(angles[1], 90);
    EXPECT_DOUBLE_EQ(angles[2], 180);
    EXPECT_DOUBLE_EQ(angles[3], 270);
    EXPECT_DOUBLE_EQ(angles[4], 45);
    EXPECT_EQ(ends, 1);
}

TEST_F(RotationHandleDragTest, RemovingTheHandleMidDragEndsItOnce) {
    auto* item = handle();
    press({100, 16});
    moveTo({120, 16});
    delete item;
    release({120, 16});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST(RotationHandleSymbol, IsInOurSymbolSet) {
    EXPECT_FALSE(symbolPixmap(QStringLiteral("arrow.clockwise"), 9, Qt::blue).isNull());
    EXPECT_TRUE(symbolPixmap(QStringLiteral("no.such.symbol"), 9, Qt::blue).isNull());
}

} // namespace
} // namespace lumadex
