#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"
#include "editor/annotation-views/TextAnnotationView.h"
#include "editor/canvas/AnnotationLayer.h"
#include "editor/canvas/AnnotationLayerPlan.h"
#include "editor/canvas/PlainAnnotationItem.h"

namespace lumadex {
namespace {

using test::blurAt;
using test::numberedId;
using test::rectangleAt;
using test::textAt;
using Presentation = AnnotationPresentation;

// `count` small rectangles inside the visible rectangle (0, 0, 400, 300), the last one at `last`.
std::vector<AnyAnnotation> layerOf(std::size_t count, QRectF last) {
    std::vector<AnyAnnotation> annotations;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        annotations.push_back(rectangleAt(static_cast<int>(i), {double(i % 20) * 10, 10, 8, 8}));
    }
    annotations.push_back(rectangleAt(999, last));
    return annotations;
}

Presentation lastPresentation(const std::vector<AnyAnnotation>& annotations,
                              const AnnotationLayerInputs& inputs) {
    return annotationlayer::plan(annotations, inputs).back().presentation;
}

TEST(AnnotationLayerPlan, CullingStartsAtFiftyOneAndSparesNearAndMultiSelectedAnnotations) {
    AnnotationLayerInputs inputs;
    inputs.visibleRect = QRectF(0, 0, 400, 300);
    const QRectF far(501, 0, 10, 10);  // 101 units right of the visible rectangle
    const QRectF near(500, 0, 10, 10); // touching the margin
    EXPECT_EQ(lastPresentation(layerOf(50, far), inputs), Presentation::interactive);
    EXPECT_EQ(lastPresentation(layerOf(51, far), inputs), Presentation::none);
    EXPECT_EQ(lastPresentation(layerOf(51, near), inputs), Presentation::interactive);
    inputs.multiSelection = {numberedId(999)};
    EXPECT_EQ(lastPresentation(layerOf(51, far), inputs), Presentation::interactive);

    // A blur region is kept by where it shows: stored far off in the screenshot's points, but
    // shown at a quarter of that, inside the visible rectangle.
    inputs.multiSelection.clear();
    inputs.hasScreenshotRect = true;
    inputs.screenshotOnCanvas = CanvasToImageMapping{{4000, 3000}, {0, 0, 1000, 750}};
    std::vector<AnyAnnotation> annotations = layerOf(51, far);
    annotations.back() = blurAt(999, {1200, 800, 100, 100});
    EXPECT_EQ(lastPresentation(annotations, inputs), Presentation::blurFrame);
}

TEST(AnnotationLayerPlan, BelowHalfZoomOnlyTheFocusedAnnotationStaysInteractive) {
    const std::vector<AnyAnnotation> annotations{rectangleAt(1, {0, 0, 10, 10}),
                                                 rectangleAt(2, {20, 0, 10, 10})};
    AnnotationLayerInputs inputs;
    inputs.selectedId = numberedId(2);
    inputs.multiSelection = {numberedId(1), numberedId(2)};
    inputs.isAnnotationMode = true;
    struct Case {
        double zoom;
        Presentation first;
    };
    for (const Case& c : {Case{0.5, Presentation::interactive}, Case{0.49, Presentation::plain},
                          Case{0.3, Presentation::plain}}) {
        inputs.zoom = c.zoom;
        const std::vector<AnnotationLayerEntry> entries =
            annotationlayer::plan(annotations, inputs);
        EXPECT_EQ(entries[0].presentation, c.first) << c.zoom << ": multi-selection is not focus";
        EXPECT_EQ(entries[1],
                  (AnnotationLayerEntry{numberedId(2), Presentation::interactive, true}))
            << c.zoom;
    }
    inputs.isAnnotationMode = false;
    EXPECT_FALSE(annotationlayer::plan(annotations, inputs)[1].isSelected)
        << "no handles outside annotation mode";
}

TEST(AnnotationLayerPlan, BlurRegionsGetFramesOnlyOverAScreenshotAndEmojiTheirTextRun) {
    EmojiAnnotation emoji;
    emoji.id = numberedId(2);
    emoji.emoji = QStringLiteral("🙂");
    emoji.size = 40;
    const std::vector<AnyAnnotation> annotations{blurAt(1, {0, 0, 50, 50}), emoji};
    AnnotationLayerInputs inputs;
    inputs.hasScreenshotRect = true;
    std::vector<AnnotationLayerEntry> entries = annotationlayer::plan(annotations, inputs);
    EXPECT_EQ(entries[0].presentation, Presentation::blurFrame);
    EXPECT_EQ(entries[1].presentation, Presentation::emoji);
    inputs.hasScreenshotRect = false;
    inputs.zoom = 0.4;
    entries = annotationlayer::plan(annotations, inputs);
    EXPECT_EQ(entries[0].presentation, Presentation::none);
    EXPECT_EQ(entries[1].presentation, Presentation::plain);
}

TEST(AnnotationLayerPlan, ZoomedOutStrokesVisitEveryThirdPointAndTheLast) {
    using Indices = std::vector<std::size_t>;
    for (const auto& [count, expected] :
         std::vector<std::pair<std::size_t, Indices>>{{0, {}},
                                                      {1, {0, 0}},
                                                      {2, {0, 1, 1}},
                                                      {5, {0, 1, 4, 4}},
                                                      {6, {0, 1, 4, 5}},
                                                      {8, {0, 1, 4, 7, 7}}}) {
        EXPECT_EQ(annotationlayer::simplifiedBrushIndices(count), expected) << count;
    }
}

class AnnotationLayerTest : public test::CanvasGestureFixture {};

TEST_F(AnnotationLayerTest, AFittedCanvasAtScaleZeroPointFourKeepsAnnotationsAtItsVisibleEdges) {
    showCanvas({2400, 2000}, {1040, 880});
    ASSERT_DOUBLE_EQ(view->canvasUnitsPerPoint(), 2.5);
    const QRectF visible = view->visibleCanvasRect();
    EXPECT_TRUE(visible.contains(QRectF(0, 0, 2400, 2000))) << ::testing::PrintToString(visible);
    place(layerOf(51, {2350, 1950, 40, 40}));
    EXPECT_EQ(view->annotationLayer().presentationOf(numberedId(999)), Presentation::interactive);
    EXPECT_EQ(view->annotationLayer().itemCount(), 51U);
}

TEST_F(AnnotationLayerTest, ItemsAreKeptPerIdUpdatedInPlaceAndDroppedWithTheirAnnotation) {
    showCanvas();
    place({rectangleAt(1, {10, 10, 50, 50}), rectangleAt(2, {100, 10, 50, 50})});
    AnnotationLayer& layer = view->annotationLayer();
    QGraphicsItem* first = layer.itemFor(numberedId(1));
    QGraphicsItem* second = layer.itemFor(numberedId(2));
    ASSERT_NE(first, nullptr);
    auto* firstView = dynamic_cast<RectangleAnnotationView*>(first);
    ASSERT_NE(firstView, nullptr);

    AnyAnnotation moved = rectangleAt(1, {30, 30, 50, 50});
    model().updateAnnotation(moved);
    EXPECT_EQ(layer.itemFor(numberedId(1)), first) << "rebuilt in place";
    EXPECT_EQ(firstView->annotation().bounds, QRectF(30, 30, 50, 50));
    EXPECT_EQ(layer.itemFor(numberedId(2)), second);

    AnyAnnotation recoloured = moved;
    recoloured.setColor(CodableColor{0, 1, 0, 1});
    model().updateAnnotation(recoloured);
    EXPECT_EQ(firstView->annotation().color, (CodableColor{0, 1, 0, 1}))
        << "a colour change redraws although equality leaves colour out";

    model().deleteAnnotation(numberedId(2));
    EXPECT_EQ(layer.itemFor(numberedId(2)), nullptr);
    EXPECT_EQ(layer.itemCount(), 1U);

    changeTransform(ImageTransform{{0, 0}, 0.3, 0});
    EXPECT_NE(dynamic_cast<PlainAnnotationItem*>(layer.itemFor(numberedId(1))), nullptr);
    model().selectAnnotation(model().annotations().front());
    EXPECT_NE(dynamic_cast<RectangleAnnotationView*>(layer.itemFor(numberedId(1))), nullptr)
        << "the focused annotation turns interactive at low zoom";
}

// The layer reads only which annotation has the focus: each time the focus moves to another
// annotation it follows, and the focus's copy assigned again (every drag step does) leaves the
// items as they are.
TEST_F(AnnotationLayerTest, FollowsTheFocusFromAnnotationToAnnotation) {
    showCanvas();
    place({rectangleAt(1, {10, 10, 50, 50}), rectangleAt(2, {100, 10, 50, 50})});
    changeTransform(ImageTransform{{0, 0}, 0.3, 0}); // plain drawings but the focus
    AnnotationLayer& layer = view->annotationLayer();
    const auto isInteractive = [&layer](int n) {
        return dynamic_cast<RectangleAnnotationView*>(layer.itemFor(numberedId(n))) != nullptr;
    };
    for (const int focus : {1, 2, 1}) {
        SCOPED_TRACE(focus);
        model().setSelectedAnnotation(model().annotations()[static_cast<std::size_t>(focus - 1)]);
        EXPECT_TRUE(isInteractive(focus));
        EXPECT_FALSE(isInteractive(3 - focus));
    }
    QGraphicsItem* focused = layer.itemFor(numberedId(1));
    model().setSelectedAnnotation(model().annotations().front());
    EXPECT_EQ(layer.itemFor(numberedId(1)), focused);
    model().setSelectedAnnotation(std::nullopt);
    EXPECT_FALSE(isInteractive(1));
}

// Views are rebuilt only when their look changes, so the layer must see every part of the look:
// a text's weight and alignment (which equality leaves out) and a marker's number editing.
TEST_F(AnnotationLayerTest, TextStyleAndNumberEditingReachTheirViews) {
    showCanvas();
    NumberAnnotation marker;
    marker.id = numberedId(2);
    marker.center = {200, 150};
    marker.number = 3;
    marker.size = 32;
    marker.color = CodableColor{1, 0, 0, 1};
    place({textAt(1, {10, 10, 150, 40}), marker});
    viewModel->enterAnnotationMode(false);
    AnnotationLayer& layer = view->annotationLayer();
    auto* text = dynamic_cast<TextAnnotationView*>(layer.itemFor(numberedId(1)));
    auto* badge = dynamic_cast<NumberAnnotationView*>(layer.itemFor(numberedId(2)));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(badge, nullptr);

    TextAnnotation styled = *model().annotations().front().as<TextAnnotation>();
    styled.fontWeight = FontWeight::bold;
    styled.alignment = TextAlignment::center;
    model().updateAnnotation(styled);
    EXPECT_EQ(text->annotation().fontWeight, FontWeight::bold);
    EXPECT_EQ(text->annotation().alignment, TextAlignment::center);

    model().selectAnnotation(model().annotations().back());
    model().beginNumberEdit(marker);
    ASSERT_TRUE(model().numberEditingState().isEditing);
    EXPECT_TRUE(badge->editing().isEditing);
    NumberEditingState typed = model().numberEditingState();
    typed.inputValue = QStringLiteral("12");
    model().setNumberEditingState(typed);
    EXPECT_EQ(badge->editing().editingValue, QStringLiteral("12"));
}

TEST_F(AnnotationLayerTest, ViewsShowHandlesOnlyInAnnotationMode) {
    showCanvas();
    place({rectangleAt(1, {10, 10, 50, 50})});
    model().selectAnnotation(model().annotations().front());
    auto* rectangle =
        dynamic_cast<RectangleAnnotationView*>(view->annotationLayer().itemFor(numberedId(1)));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_FALSE(rectangle->isSelected());
    viewModel->enterAnnotationMode(false);
    EXPECT_TRUE(rectangle->isSelected());
}

} // namespace
} // namespace lumadex
