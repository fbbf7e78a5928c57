// The builder's side of the placed-annotation views: what each closure does to the real
// annotation view model and its undo log, and the copies "Duplicate" and "Convert to..." make.
#include "MenuProbe.h"
#include "PlacedViewHarness.h"

#include "editor/annotation-views/AnnotationCopies.h"
#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"

#include <QMenu>
#include <algorithm>

namespace lumadex {
namespace {

using test::placedId;

RectangleAnnotation box(int n, QRectF bounds) {
    RectangleAnnotation rectangle;
    rectangle.id = placedId(n);
    rectangle.bounds = bounds;
    rectangle.color = test::ink;
    rectangle.strokeWidth = 4;
    return rectangle;
}

// The layer in id order: undoing a delete brings the annotation back on top.
std::vector<AnyAnnotation> byId(std::vector<AnyAnnotation> layer) {
    std::sort(layer.begin(), layer.end(), [](const AnyAnnotation& a, const AnyAnnotation& b) {
        return a.id().toString() < b.id().toString();
    });
    return layer;
}

class BindingTest : public test::PlacedViewTest {
protected:
    void SetUp() override {
        PlacedViewTest::SetUp();
        reset();
    }
    // Three rectangles and an empty undo log.
    void reset() {
        model->replaceAllAnnotations(
            {box(1, {0, 0, 40, 30}), box(2, {50, 50, 40, 30}), box(3, {100, 100, 40, 30})});
    }
};

TEST_F(BindingTest, EachClosureIsOneUndoStepOrNone) {
    const RectangleAnnotation middle = box(2, {50, 50, 40, 30});
    RectangleAnnotation moved = middle;
    moved.bounds.translate(5, 0);
    struct Case {
        const char* name;
        std::function<void(const AnnotationViewClosures<RectangleAnnotation>&)> act;
        std::size_t steps;
    };
    const std::vector<Case> cases = {
        {"equal update", [&](const auto& c) { c.onUpdate(middle); }, 0},
        {"changed update", [&](const auto& c) { c.onUpdate(moved); }, 1},
        {"resize start", [](const auto& c) { c.onResizeStart(); }, 0},
        {"resize end", [](const auto& c) { c.onResizeEnd(); }, 0},
        {"select", [](const auto& c) { c.onSelect(); }, 0},
        {"delete", [](const auto& c) { c.onDelete(); }, 1},
        {"bring to front", [](const auto& c) { c.onBringToFront(); }, 1},
        {"send to back", [](const auto& c) { c.onSendToBack(); }, 1},
        {"duplicate", [](const auto& c) { c.onDuplicate(); }, 1},
        {"convert", [](const auto& c) { c.onConvert(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        model->selectAnnotation(std::nullopt);
        const std::vector<AnyAnnotation> before = model->annotations();
        c.act(binding.closures(middle));
        EXPECT_EQ(recorded(), c.steps);
        if (c.steps == 1) {
            EXPECT_TRUE(undo());
            EXPECT_EQ(byId(model->annotations()), byId(before)) << "undo restores the layer";
        }
        EXPECT_EQ(model->annotations().size(), before.size());
    }
}

TEST_F(BindingTest, TheResizeClosuresSetAndClearTheModelsFlag) {
    const auto closures = binding.closures(box(2, {50, 50, 40, 30}));
    closures.onResizeStart();
    EXPECT_TRUE(model->isResizingViaControlPoint());
    closures.onResizeEnd();
    EXPECT_FALSE(model->isResizingViaControlPoint());
}

TEST_F(BindingTest, DuplicateAddsOneSelectedCopyBesideTheOriginal) {
    binding.closures(box(2, {50, 50, 40, 30})).onDuplicate();
    ASSERT_EQ(model->annotations().size(), 4u);
    EXPECT_EQ(model->annotations()[1], AnyAnnotation(box(2, {50, 50, 40, 30})))
        << "the original stays where it was";
    const AnyAnnotation& copy = model->annotations().back();
    EXPECT_NE(copy.id(), placedId(2));
    EXPECT_EQ(copy.bounds(), QRectF(70, 70, 40, 30));
    EXPECT_EQ(selectedId(), copy.id());
    ASSERT_NE(recorded(), 0u);
    EXPECT_NE(model->historyService().undoStack().back().as<AnnotationOperation::Add>(), nullptr);
}

TEST(AnnotationCopies, ADuplicateMovesEveryPointOfEveryKind) {
    const QUuid id = placedId(9);
    const QPointF offset(20, 20);
    ArrowAnnotation arrow;
    arrow.startPoint = {1, 2};
    arrow.endPoint = {3, 4};
    arrow.controlPoints = {{5, 6}};
    const AnyAnnotation arrowDuplicate = duplicatedAnnotation(arrow, id, offset);
    const auto* arrowCopy = arrowDuplicate.as<ArrowAnnotation>();
    EXPECT_EQ(arrowCopy->id, id);
    EXPECT_EQ(arrowCopy->startPoint, QPointF(21, 22));
    EXPECT_EQ(arrowCopy->endPoint, QPointF(23, 24));
    EXPECT_EQ(arrowCopy->controlPoints, std::vector<QPointF>{QPointF(25, 26)});

    BrushAnnotation stroke;
    stroke.points = {{0, 0}};
    EXPECT_EQ(duplicatedAnnotation(stroke, id, offset).as<BrushAnnotation>()->points,
              std::vector<QPointF>{QPointF(20, 20)})
        << "a one-point stroke moves too";
    CircleAnnotation circle;
    circle.center = {10, 10};
    EXPECT_EQ(duplicatedAnnotation(circle, id, offset).as<CircleAnnotation>()->center,
              QPointF(30, 30));
    MeasurementAnnotation ruler;
    ruler.endPoint = {5, 0};
    const AnyAnnotation rulerDuplicate = duplicatedAnnotation(ruler, id, offset);
    const auto* rulerCopy = rulerDuplicate.as<MeasurementAnnotation>();
    EXPECT_EQ(rulerCopy->startPoint, QPointF(20, 20));
    EXPECT_EQ(rulerCopy->endPoint, QPointF(25, 20));
}

TEST(AnnotationCopies, ConvertingKeepsIdStyleAndFillAndFitsTheShape) {
    RectangleAnnotation rectangle = box(1, {10, 20, 100, 40});
    rectangle.fillMode = FillMode::both;
    rectangle.rotation = 30;
    rectangle.cornerRadius = 6;
    const CircleAnnotation circle = convertedToCircle(rectangle);
    EXPECT_EQ(circle.id, rectangle.id);
    EXPECT_EQ(circle.center, QPointF(60, 40));
    EXPECT_EQ(circle.radius, 20) << "half the shorter side";
    EXPECT_EQ(circle.color, rectangle.color);
    EXPECT_EQ(circle.strokeWidth, rectangle.strokeWidth);
    EXPECT_EQ(circle.fillMode, FillMode::both);

    const RectangleAnnotation back = convertedToRectangle(circle);
    EXPECT_EQ(back.id, rectangle.id);
    EXPECT_EQ(back.bounds, QRectF(40, 20, 40, 40)) << "the bounding square";
    EXPECT_EQ(back.rotation, 0);
    EXPECT_EQ(back.cornerRadius, 0);
    EXPECT_EQ(back.fillMode, FillMode::both);
}

TEST_F(BindingTest, EveryViewSharesTheMenuAndItsItemsAct) {
    const std::vector<QString> shared = {"Bring to Front", "Send to Back", "-", "Delete",
                                         "Duplicate"};
    std::vector<QString> rectangleMenu = shared;
    rectangleMenu.insert(rectangleMenu.end(), {"-", "Convert to...>Circle"});
    std::vector<QString> circleMenu = shared;
    circleMenu.insert(circleMenu.end(), {"-", "Convert to...>Rectangle"});
    const std::vector<QString> measurementMenu(shared.begin(), shared.end() - 1);

    ArrowAnnotation arrow;
    BrushAnnotation stroke;
    MeasurementAnnotation ruler;
    std::unique_ptr<PlacedAnnotationItem> views[] = {
        std::unique_ptr<PlacedAnnotationItem>(binding.makeView(arrow, false)),
        std::unique_ptr<PlacedAnnotationItem>(binding.makeView(box(1, {0, 0, 9, 9}), false)),
        std::unique_ptr<PlacedAnnotationItem>(binding.makeView(CircleAnnotation{}, false)),
        std::unique_ptr<PlacedAnnotationItem>(binding.makeView(stroke, false)),
        std::unique_ptr<PlacedAnnotationItem>(binding.makeView(ruler, false))};
    const std::vector<QString>* expected[] = {&shared, &rectangleMenu, &circleMenu, &shared,
                                              &measurementMenu};
    for (std::size_t i = 0; i < std::size(views); ++i) {
        SCOPED_TRACE(i);
        QMenu menu;
        views[i]->populateContextMenu(menu);
        EXPECT_EQ(menuTitles(menu), *expected[i]);
        for (QAction* action : menu.actions()) {
            EXPECT_TRUE(action->isEnabled());
            EXPECT_TRUE(action->isSeparator() || action->menu() || !action->icon().isNull())
                << action->text().toStdString() << " has its symbol";
        }
    }

    // The items reach the model: "Convert to..." turns the rectangle into a circle in place.
    std::unique_ptr<RectangleAnnotationView> rectangleView(
        binding.makeView(box(3, {100, 100, 40, 30}), true));
    QMenu menu;
    rectangleView->populateContextMenu(menu);
    menuItem(menu, QStringLiteral("Circle"))->trigger();
    ASSERT_NE(model->annotations()[2].as<CircleAnnotation>(), nullptr);
    EXPECT_EQ(model->annotations()[2].id(), placedId(3));
    menuItem(menu, QStringLiteral("Send to Back"))->trigger();
    EXPECT_EQ(layerIds(), (std::vector<QUuid>{placedId(3), placedId(1), placedId(2)}));
}

TEST_F(BindingTest, AnAbsentOptionalClosureLeavesItsItemDoingNothing) {
    auto closures = binding.closures(box(2, {50, 50, 40, 30}));
    closures.onBringToFront = nullptr;
    RectangleAnnotationView view(box(2, {50, 50, 40, 30}), false, closures, 10, 5,
                                 DrawingConstraintService::shared());
    QMenu menu;
    view.populateContextMenu(menu);
    menuItem(menu, QStringLiteral("Bring to Front"))->trigger();
    EXPECT_EQ(layerIds(), (std::vector<QUuid>{placedId(1), placedId(2), placedId(3)}));
    EXPECT_EQ(recorded(), 0u);
}

} // namespace
} // namespace lumadex
