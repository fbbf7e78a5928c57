// The blur region's view driven with the mouse against the real annotation view model, bound as
// the canvas's blur layer binds it: regions stored in image points and shown where the
// screenshot lies. Handles resize with size snapping and Shift proportions, the size label turns
// green one turn of the event loop after a snap, the menu switches type and intensity, a
// duplicate is a second region, and clicks land on the region itself.
#include "MenuProbe.h"
#include "PlacedViewHarness.h"
#include "RenderProbe.h"

#include "editor/annotation-views/BlurAnnotationView.h"
#include "editor/annotation-views/GaussianBlurEffectView.h"

namespace lumadex {
namespace {

using test::placedId;

BlurAnnotation regionAt(QRectF bounds, BlurType type = BlurType::gaussian, double intensity = 0.5) {
    BlurAnnotation region;
    region.id = placedId(1);
    region.bounds = bounds;
    region.blurRadius = 13;
    region.blurType = type;
    region.intensity = intensity;
    return region;
}

// The screenshot shown at its own size over the whole scene.
const CanvasToImageMapping oneToOne{{600, 600}, {0, 0, 600, 600}};
// A 1200-point screenshot shown at half its size.
const CanvasToImageMapping halfSize{{1200, 1200}, {0, 0, 600, 600}};

class BlurViewTest : public test::PlacedViewTest {
protected:
    // The region as the only one of the layer and its view, kept rebuilt from the model as the
    // blur layer would.
    BlurAnnotationView* placeRegion(const BlurAnnotation& region, bool selected,
                                    const CanvasToImageMapping& mapping = oneToOne) {
        model->replaceAllAnnotations({region});
        model->selectAnnotation(selected ? std::optional<AnyAnnotation>(region) : std::nullopt);
        auto* placed = binding.makeView(region, selected, mapping);
        scene.addItem(placed);
        const auto rebuild = [this, placed, mapping, id = region.id] {
            if (const auto* stored = find<BlurAnnotation>(id)) {
                binding.rebuild(*placed, *stored, selectedId() == id, mapping);
            }
        };
        QObject::connect(model.get(), &AnnotationViewModel::annotationsChanged, &context, rebuild);
        QObject::connect(model.get(), &AnnotationViewModel::selectedAnnotationChanged, &context,
                         rebuild);
        return placed;
    }
    BlurAnnotation region() const { return stored<BlurAnnotation>(placedId(1)); }
};

TEST_F(BlurViewTest, TheFrameAndTheSizeLabelStandOnTheRegion) {
    BlurAnnotationView* placed = placeRegion(regionAt({10, 20, 100, 50}), true);
    EXPECT_EQ(placed->selectionFrame(), QRectF(8, 18, 104, 54));
    EXPECT_EQ(placed->selectionFrame().center(), QPointF(60, 45));

    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    painter.end();
    // Away from the handles: the frame's line 1 to 3 outside the region, a transparent fill.
    EXPECT_GT(test::alphaAt(image, {35, 17}), 0.5);
    EXPECT_EQ(test::alphaAt(image, {35, 16}), 0);
    EXPECT_EQ(test::alphaAt(image, {35, 21}), 0);

    // The bottom edge moved by a point: 51 snaps back to 50, so the size stays as it was.
    press({60, 70});
    moveTo({60, 71});
    ASSERT_NE(placed->sizeLabel(), nullptr);
    EXPECT_EQ(placed->sizeLabel()->text(), QStringLiteral("100 × 50"));
    EXPECT_EQ(placed->sizeLabel()->scenePos(), QPointF(60, 0)) << "20 above the top edge's middle";
    release({60, 71});
    EXPECT_EQ(placed->sizeLabel(), nullptr);
}

TEST_F(BlurViewTest, TheFillIsThePlaceholderInsideTheClipOnlyAndNothingWithoutIt) {
    const BlurAnnotation solid = regionAt({10, 20, 100, 50}, BlurType::solid, 1);
    auto render = [&](bool selected, bool placeholder) {
        return test::renderItem(new BlurAnnotationView(solid, selected, QRectF(0, 0, 60, 600),
                                                       placeholder, {}, 10, 5,
                                                       DrawingConstraintService::shared()));
    };
    EXPECT_TRUE(test::alphaBounds(render(false, false)).isEmpty())
        << "unselected without the placeholder draws nothing";

    const QImage clipped = render(true, true);
    EXPECT_EQ(test::alphaAt(clipped, {30, 45}), 1.0) << "solid black at intensity 1 inside";
    EXPECT_EQ(test::alphaAt(clipped, {90, 45}), 0) << "no fill beyond the clip";
    EXPECT_GT(test::alphaAt(clipped, {90, 17}), 0.5) << "the frame is drawn in full";
    EXPECT_GT(test::alphaAt(clipped, {110, 70}), 0.5) << "so is the bottom-right handle";
}

TEST_F(BlurViewTest, ThePlaceholderRadiusFollowsTheIntensity) {
    for (const auto& [intensity, radius] : {std::pair{0.0, 5.0}, {0.5, 17.5}, {1.0, 30.0}}) {
        SCOPED_TRACE(intensity);
        BlurAnnotationView view(regionAt({0, 0, 50, 50}, BlurType::gaussian, intensity), false,
                                std::nullopt, true, {}, 10, 5, DrawingConstraintService::shared());
        ASSERT_NE(view.placeholderEffect(), nullptr);
        EXPECT_DOUBLE_EQ(view.placeholderEffect()->blurRadius(), radius);
        EXPECT_DOUBLE_EQ(view.placeholderEffect()->intensity(), intensity);
    }
}

TEST_F(BlurViewTest, TheMenuSwitchesTypeAndIntensityAndKeepsTheRadius) {
    BlurAnnotationView* placed =
        placeRegion(regionAt({100, 100, 200, 100}, BlurType::pixelate, 0.6), true);
    QMenu menu;
    placed->populateContextMenu(menu);
    EXPECT_EQ(
        test::menuTitles(menu),
        (std::vector<QString>{"Bring to Front", "Send to Back", "-", "Delete", "Duplicate", "-",
                              "Blur Type>Gaussian", "Blur Type>Pixelate", "Blur Type>Solid",
                              "Blur Intensity>Low (25%)", "Blur Intensity>Medium (50%)",
                              "Blur Intensity>High (75%)", "Blur Intensity>Maximum (100%)"}));
    for (const char* type : {"Gaussian", "Pixelate", "Solid"}) {
        QAction* item = test::menuItem(menu, QString::fromLatin1(type));
        EXPECT_EQ(item->isChecked(), QString::fromLatin1(type) == "Pixelate") << type;
        EXPECT_FALSE(item->icon().isNull()) << type << " has its symbol";
    }
    for (const char* level : {"Low (25%)", "Medium (50%)", "High (75%)", "Maximum (100%)"}) {
        EXPECT_FALSE(test::menuItem(menu, QString::fromLatin1(level))->isChecked()) << level;
    }

    test::menuItem(menu, QStringLiteral("Pixelate"))->trigger();
    EXPECT_EQ(recorded(), 0u) << "the current type again hands back an equal value";

    test::menuItem(menu, QStringLiteral("High (75%)"))->trigger();
    EXPECT_EQ(region().intensity, 0.75);
    EXPECT_EQ(region().blurRadius, 13) << "the radius is carried unchanged";
    EXPECT_EQ(region().bounds, QRectF(100, 100, 200, 100));

    QMenu rebuilt;
    placed->populateContextMenu(rebuilt);
    test::menuItem(rebuilt, QStringLiteral("Solid"))->trigger();
    EXPECT_EQ(region().blurType, BlurType::solid);
    EXPECT_EQ(region().intensity, 0.75) << "the item edits the region as it is now";
    EXPECT_EQ(recorded(), 2u);
}

TEST_F(BlurViewTest, DuplicateAddsOneSelectedCopyMovedInShownPoints) {
    // At half size the copy lands 20 shown points (40 image points) right and down.
    BlurAnnotationView* placed = placeRegion(regionAt({200, 200, 400, 200}), false, halfSize);
    QMenu menu;
    placed->populateContextMenu(menu);
    test::menuItem(menu, QStringLiteral("Duplicate"))->trigger();
    ASSERT_EQ(model->annotations().size(), 2u);
    EXPECT_EQ(region(), regionAt({200, 200, 400, 200})) << "the original keeps hiding its part";
    const auto* copy = model->annotations().back().as<BlurAnnotation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id, placedId(1));
    EXPECT_EQ(copy->bounds, QRectF(240, 240, 400, 200));
    EXPECT_EQ(copy->blurRadius, 13);
    EXPECT_EQ(selectedId(), copy->id);
    EXPECT_EQ(recorded(), 1u);
    EXPECT_NE(model->historyService().undoStack().back().as<AnnotationOperation::Add>(), nullptr);
}

TEST_F(BlurViewTest, AClickSelectsOnTheRegionAndNowhereElse) {
    placeRegion(regionAt({300, 300, 100, 50}), false);
    click({20, 20}); // where the region's size would lie at the layer's origin
    EXPECT_EQ(selectedId(), std::nullopt);
    click({350, 325});
    EXPECT_EQ(selectedId(), placedId(1));
}

TEST_F(BlurViewTest, HandlesResizeFromTheFixedSideWithSnappingAndShiftWithout) {
    struct Case {
        const char* name;
        QRectF start;
        QPointF from;
        QPointF to;
        Qt::KeyboardModifiers modifiers;
        QRectF expected;
        bool widthSnapped;
        bool heightSnapped;
    };
    // clang-format off
    const std::vector<Case> cases = {
        // 212 has no common size within 5; 103 snaps to 100.
        {"bottom-right", {100, 100, 200, 100}, {300, 200}, {312, 203}, Qt::NoModifier,
         {100, 100, 212, 100}, false, true},
        // 300 × 50 is wider than 2:1: the largest 2:1 rectangle inside it.
        {"bottom-right with Shift", {100, 100, 200, 100}, {300, 200}, {400, 150},
         Qt::ShiftModifier, {100, 100, 100, 50}, false, false},
        // Past the fixed corner (300, 200): the region stays on its side, 40 × 70.
        {"top-left across", {100, 100, 200, 100}, {100, 100}, {340, 130}, Qt::NoModifier,
         {260, 130, 40, 70}, true, true},
        // 12 snaps to 10, which is refused; the flag is written all the same.
        {"right edge refused", {50, 100, 200, 100}, {250, 150}, {62, 150}, Qt::NoModifier,
         {50, 100, 200, 100}, true, false},
        {"right edge to 20", {50, 100, 200, 100}, {250, 150}, {66, 150}, Qt::NoModifier,
         {50, 100, 20, 100}, true, false},
        // On a 20-point region the top handle lies above the top-left one and takes the press
        // where their hit circles overlap.
        {"top over top-left", {100, 100, 20, 20}, {106, 98}, {106, 58}, Qt::NoModifier,
         {100, 60, 20, 60}, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject::disconnect(model.get(), nullptr, &context, nullptr);
        scene.clear();
        BlurAnnotationView* placed = placeRegion(regionAt(c.start), true);
        press(c.from, c.modifiers);
        moveTo(c.to, c.modifiers);
        turnEventLoop();
        EXPECT_EQ(region().bounds, c.expected);
        EXPECT_EQ(placed->isWidthSnapped(), c.widthSnapped);
        EXPECT_EQ(placed->isHeightSnapped(), c.heightSnapped);
        ASSERT_NE(placed->sizeLabel(), nullptr);
        EXPECT_EQ(placed->sizeLabel()->isSnapped(), c.widthSnapped || c.heightSnapped);
        EXPECT_EQ(region().blurRadius, 13);
        release(c.to, c.modifiers);
    }
}

TEST_F(BlurViewTest, ADragStartsAndEndsOnceAndItsLateSnapFlagsAreDropped) {
    int starts = 0;
    int ends = 0;
    std::vector<QRectF> updates;
    BlurAnnotationView::Closures closures;
    closures.onUpdate = [&](const BlurAnnotation& changed) { updates.push_back(changed.bounds); };
    closures.onResizeStart = [&] { ++starts; };
    closures.onResizeEnd = [&] { ++ends; };
    auto* placed = new BlurAnnotationView(regionAt({100, 100, 200, 100}), true, std::nullopt, false,
                                          closures, 10, 5, DrawingConstraintService::shared());
    scene.addItem(placed);

    press({300, 150});
    moveTo({250, 150});
    moveTo({198, 150});
    release({198, 150}); // before the event loop turns: the snap flag is still queued
    turnEventLoop();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // The press itself is the drag's first report, at the handle's own place.
    EXPECT_EQ(updates, (std::vector<QRectF>{
                           {100, 100, 200, 100}, {100, 100, 150, 100}, {100, 100, 100, 100}}));
    EXPECT_FALSE(placed->isWidthSnapped()) << "no flag outlives its drag";
    EXPECT_FALSE(placed->isDraggingControlPoint());
}

TEST_F(BlurViewTest, SizesSnapInShownPointsAndAreStoredInImagePoints) {
    // Shown at (100.5, 100, 200.5, 100); the right edge dragged to 202 makes it 101.5 wide,
    // which snaps to 100 shown points: 200 image points.
    BlurAnnotationView* placed = placeRegion(regionAt({201, 200, 401, 200}), true, halfSize);
    EXPECT_EQ(placed->annotation().bounds, QRectF(100.5, 100, 200.5, 100));
    EXPECT_EQ(placed->clipRect(), QRectF(0, 0, 600, 600));
    drag({301, 150}, {202, 150});
    EXPECT_EQ(region().bounds, QRectF(201, 200, 200, 200));
}

TEST(BlurResizeSnapping, EdgeSizesSnapToTheNearestCommonSizeWithinFive) {
    for (const auto& [dragged, width] :
         {std::pair{120.0, 120.0}, {148.0, 150.0}, {503.0, 500.0}, {1497.0, 1500.0}}) {
        SCOPED_TRACE(dragged);
        const RectangleResizeStep step =
            rectangleResizeStep({0, 0, 50, 50}, RectangleHandle::right, {dragged, 25}, false,
                                DrawingConstraintService::shared(), 5);
        ASSERT_TRUE(step.bounds.has_value());
        EXPECT_EQ(step.bounds->width(), width);
        EXPECT_EQ(step.flags->width, dragged != width);
    }
}

} // namespace
} // namespace lumadex
