// The rectangle and circle views driven with the mouse against the real annotation view model:
// handles resize with size snapping and Shift proportions, the size label turns green one turn
// of the event loop after a snap, rotation is stored as reported, and clicks land on the shape.
#include "PlacedViewHarness.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"

namespace lumadex {
namespace {

RectangleAnnotation rectangleAt(QRectF bounds, double rotation = 0) {
    RectangleAnnotation rectangle;
    rectangle.id = test::placedId(1);
    rectangle.bounds = bounds;
    rectangle.color = test::ink;
    rectangle.strokeWidth = 4;
    rectangle.rotation = rotation;
    return rectangle;
}

CircleAnnotation circleAt(QPointF center, double radius) {
    CircleAnnotation circle;
    circle.id = test::placedId(2);
    circle.center = center;
    circle.radius = radius;
    circle.color = test::ink;
    circle.strokeWidth = 4;
    return circle;
}

class RectangleViewTest : public test::PlacedViewTest {
protected:
    // 200 × 100 with its right edge at x 300 and its bottom at y 200.
    const QRectF start{100, 100, 200, 100};
    RectangleAnnotationView* placed = nullptr;

    void SetUp() override {
        PlacedViewTest::SetUp();
        placed = place(rectangleAt(start), true);
    }
    QRectF bounds() const { return stored<RectangleAnnotation>(test::placedId(1)).bounds; }
};

TEST_F(RectangleViewTest, AWidthNearACommonSizeSnapsAndTheLabelTurnsGreenOneTurnLater) {
    press({300, 150}); // the right edge's handle
    EXPECT_TRUE(model->isResizingViaControlPoint());
    moveTo({198, 150});
    EXPECT_EQ(bounds(), QRectF(100, 100, 100, 100)) << "98 snaps to 100";
    ASSERT_NE(placed->sizeLabel(), nullptr);
    EXPECT_EQ(placed->sizeLabel()->text(), QStringLiteral("100 × 100"));
    EXPECT_FALSE(placed->sizeLabel()->isSnapped()) << "not before the event loop turns";
    turnEventLoop();
    EXPECT_TRUE(placed->isWidthSnapped());
    EXPECT_TRUE(placed->sizeLabel()->isSnapped());

    moveTo({220, 150});
    turnEventLoop();
    EXPECT_EQ(bounds().width(), 120) << "120 is no common size";
    EXPECT_FALSE(placed->sizeLabel()->isSnapped());

    release({220, 150});
    EXPECT_FALSE(model->isResizingViaControlPoint());
    EXPECT_EQ(placed->sizeLabel(), nullptr) << "the label goes with the drag";
    EXPECT_EQ(recorded(), 2u) << "one modify per accepted step that changed";
}

TEST_F(RectangleViewTest, AStepNotAboveTenIsRefusedAndTheDragGoesOn) {
    struct Case {
        double right;
        double width; // what the layer holds afterwards
    };
    // 12 and 15 snap to 10 (refused); 16 snaps to 20, the smallest width a snapping drag reaches.
    const std::vector<Case> cases = {{112, 200}, {115, 200}, {116, 20}, {111 + 300, 311}};
    press({300, 150});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        moveTo({c.right, 150});
        EXPECT_EQ(bounds().width(), c.width);
        EXPECT_EQ(bounds().left(), 100) << "the left edge stays";
    }
    release({411, 150});
}

TEST_F(RectangleViewTest, ShiftKeepsTheRatioOfACornerDragWithoutSnapping) {
    struct Case {
        QPointF to;
        QRectF expected;
    };
    const std::vector<Case> cases = {
        {{400, 200}, {100, 100, 200, 100}}, // 300 × 100 is wider than 2:1
        {{250, 200}, {100, 100, 150, 75}},  // 150 × 100 is narrower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x());
        model->replaceAllAnnotations({rectangleAt(start)});
        drag({300, 200}, c.to, Qt::ShiftModifier);
        EXPECT_EQ(bounds(), c.expected);
    }
}

TEST_F(RectangleViewTest, CornersAndEdgesResizeFromTheOppositeSideWithoutFlipping) {
    struct Case {
        const char* name;
        QPointF from;
        QPointF to;
        QRectF expected;
    };
    const std::vector<Case> cases = {
        // The top-left corner dragged past the bottom-right one: (maxX − 50, maxY − 50, 50, 50).
        {"top-left across", {100, 100}, {350, 250}, {250, 150, 50, 50}},
        {"top edge sideways", {200, 100}, {260, 100}, {100, 100, 200, 100}},
        {"top edge up, sideways", {200, 100}, {20, 70}, {100, 70, 200, 130}},
        {"left edge across", {100, 150}, {330, 150}, {270, 100, 30, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->replaceAllAnnotations({rectangleAt(start)});
        drag(c.from, c.to);
        EXPECT_EQ(bounds(), c.expected);
    }
}

TEST_F(RectangleViewTest, RotationIsStoredAsTheHandleReportsIt) {
    struct Case {
        QPointF to; // around the centre (200, 150)
        double angle;
    };
    const std::vector<Case> cases = {{{150, 100}, -45}, {{100, 150}, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        model->replaceAllAnnotations({rectangleAt(start)});
        ASSERT_NE(placed->rotationHandle(), nullptr);
        drag(placed->rotationHandle()->position(), c.to);
        EXPECT_DOUBLE_EQ(stored<RectangleAnnotation>(test::placedId(1)).rotation, c.angle);
        EXPECT_EQ(bounds(), start);
        EXPECT_FALSE(model->isResizingViaControlPoint());
        EXPECT_EQ(placed->sizeLabel(), nullptr) << "no size label while turning";
    }
}

TEST_F(RectangleViewTest, ASnapQueuedByADragThatEndedIsDropped) {
    press({300, 150});
    moveTo({198, 150}); // queues "width snapped"
    release({198, 150});
    turnEventLoop(); // after the drag's end
    EXPECT_FALSE(placed->isWidthSnapped()) << "the flag belonged to the drag that ended";
    press({200, 150}); // the next drag starts with a plain label
    ASSERT_NE(placed->sizeLabel(), nullptr);
    EXPECT_FALSE(placed->sizeLabel()->isSnapped());
    release({200, 150});
}

TEST_F(RectangleViewTest, ClicksLandOnTheTurnedRectangleNotAtTheLayerOrigin) {
    model->selectAnnotation(std::nullopt);
    const RectangleAnnotation turned = rectangleAt({300, 300, 200, 40}, 90);
    model->replaceAllAnnotations({turned});
    struct Case {
        QPointF at;
        bool selects;
    };
    const std::vector<Case> cases = {
        {{400, 390}, true},  // inside the turned rectangle, outside the unrotated one
        {{450, 320}, false}, // inside the unrotated rectangle only
        {{10, 10}, false},   // the layer's origin, where a rectangle of that size would sit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        model->selectAnnotation(std::nullopt);
        click(c.at);
        EXPECT_EQ(selectedId().has_value(), c.selects);
    }
}

TEST_F(RectangleViewTest, ATurnedRectanglesHandlesAreDrawnWhereTheCornersTurnTo) {
    model->replaceAllAnnotations({rectangleAt(start, 90)});
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    painter.end();
    // The top-left corner (100, 100) turned a quarter about (200, 150) lies at (250, 50): a
    // white handle disc there, nothing at the unturned corner.
    const QRgb handle = image.pixel(250, 50);
    EXPECT_EQ(qAlpha(handle), 255);
    EXPECT_GT(qRed(handle), 230);
    EXPECT_GT(qBlue(handle), 230);
    EXPECT_EQ(qAlpha(image.pixel(100, 100)), 0);
}

class CircleViewTest : public test::PlacedViewTest {
protected:
    CircleAnnotationView* placed = nullptr;
    void SetUp() override {
        PlacedViewTest::SetUp();
        placed = place(circleAt({300, 300}, 40), true);
    }
    CircleAnnotation circle() const { return stored<CircleAnnotation>(test::placedId(2)); }
};

TEST_F(CircleViewTest, TheRadiusFollowsTheHandleWithTheDiameterSnapped) {
    struct Case {
        double candidateRadius;
        double radius;
        bool snapped;
    };
    const std::vector<Case> cases = {
        {6, 40, true}, // diameter 12 snaps to 10: radius 5 is refused, but the flag is written
        {49, 50, true},
        {60, 60, false},
    };
    for (const auto modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.candidateRadius);
            SCOPED_TRACE(modifiers ? "Shift" : "no Shift");
            model->replaceAllAnnotations({circleAt({300, 300}, 40)});
            press({340, 300}, modifiers);                      // the right handle
            moveTo({300 + c.candidateRadius, 330}, modifiers); // the other coordinate is ignored
            turnEventLoop();
            EXPECT_EQ(circle().radius, c.radius);
            EXPECT_EQ(circle().center, QPointF(300, 300));
            EXPECT_EQ(placed->isDiameterSnapped(), c.snapped);
            ASSERT_NE(placed->sizeLabel(), nullptr);
            EXPECT_EQ(placed->sizeLabel()->text(),
                      CircleAnnotationView::diameterLabel(2 * circle().radius));
            release({300 + c.candidateRadius, 330}, modifiers);
            EXPECT_FALSE(placed->isDiameterSnapped());
        }
    }
    EXPECT_EQ(CircleAnnotationView::diameterLabel(100), QStringLiteral("⌀ 100px"));
    EXPECT_EQ(CircleAnnotationView::diameterLabel(20.5), QStringLiteral("⌀ 21px"));
}

TEST_F(CircleViewTest, ClicksLandOnTheDisc) {
    struct Case {
        QPointF at;
        bool selects;
    };
    const std::vector<Case> cases = {{{300, 300}, true},
                                     {{330, 320}, true},
                                     {{335, 335}, false}, // inside the square, outside the disc
                                     {{40, 40}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        model->selectAnnotation(std::nullopt);
        click(c.at);
        EXPECT_EQ(selectedId().has_value(), c.selects);
    }
}

} // namespace
} // namespace lumadex
