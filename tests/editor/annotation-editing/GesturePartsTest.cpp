// The gesture parts of the annotation engine on their own: each one against an in-memory host,
// without the annotation view model.
#include "AnnotationTestSupport.h"
#include "FakeAnnotationEditingHost.h"
#include "editor/annotation-editing/AnnotationDrawing.h"
#include "editor/annotation-editing/AnnotationEraser.h"
#include "editor/annotation-editing/AnnotationMove.h"
#include "editor/annotation-editing/NumberMarkerEditing.h"
#include "editor/annotation-editing/PublishedValue.h"
#include "editor/annotation-editing/RubberBandSelection.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

AnyAnnotation blurInImage(int n, QRectF imageBounds) {
    BlurAnnotation region;
    region.id = annotationId(n);
    region.bounds = imageBounds;
    return region;
}

AnyAnnotation numbered(int n, std::int64_t number) {
    return NumberAnnotation{annotationId(n), AnnotationType::number, {20, 20}, number, red, 30, 2};
}

QSet<QUuid> ids(std::initializer_list<int> numbers) {
    QSet<QUuid> result;
    for (int n : numbers) {
        result.insert(annotationId(n));
    }
    return result;
}

std::vector<QUuid> deletedIds(const std::vector<AnnotationOperation>& recorded) {
    std::vector<QUuid> deleted;
    for (const AnnotationOperation& operation : recorded) {
        if (const auto* removal = operation.as<AnnotationOperation::Delete>()) {
            deleted.push_back(removal->annotation.id());
        }
    }
    return deleted;
}

TEST(PublishedValueTest, EveryAssignmentAndInPlaceChangeNotifiesOnce) {
    PublishedValue<std::vector<int>> value;
    value.set({1}); // no listener yet: nothing to call
    int notified = 0;
    value.onChange([&notified] { ++notified; });
    value.set({1});
    EXPECT_EQ(notified, 1) << "the same value notifies too";
    value.change([](std::vector<int>& numbers) { numbers.push_back(2); });
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(value.get(), (std::vector<int>{1, 2}));
}

// Box 1 at (0, 0, 10, 10), box 2 at (100, 100, 10, 10), and a blur region stored at image
// (400, 400, 40, 40), which lies at canvas (200, 200, 20, 20).
FakeAnnotationEditingHost bandLayer() {
    FakeAnnotationEditingHost host;
    host.imageScale = 2;
    host.layer = {box(1, {0, 0, 10, 10}), box(2, {100, 100, 10, 10}),
                  blurInImage(3, {400, 400, 40, 40})};
    return host;
}

TEST(RubberBandSelectionTest, PicksWhatThePlainCanvasBoundsTouchAndFocusesTheTopmost) {
    struct Case {
        const char* what;
        QRectF band;
        QSet<QUuid> selected;
        std::optional<int> focus;
    };
    const std::vector<Case> cases{
        {"touching a corner counts", {10, 10, 20, 20}, ids({1}), 1},
        {"within the click margin is not touching", {-30, -30, 25, 25}, {}, std::nullopt},
        {"two boxes, the upper focused", {0, 0, 120, 120}, ids({1, 2}), 2},
        {"a blur region by its canvas bounds", {205, 205, 10, 10}, ids({3}), 3},
        {"not by its stored image bounds", {390, 390, 20, 20}, {}, std::nullopt},
        {"a band given with negative size", {30, 30, -25, -25}, ids({1}), 1},
    };
    for (const Case& c : cases) {
        FakeAnnotationEditingHost host = bandLayer();
        RubberBandSelection band(host);
        band.selectIn(c.band);
        EXPECT_EQ(host.selection, c.selected) << c.what;
        EXPECT_EQ(host.focus ? std::optional(host.focus->id()) : std::nullopt,
                  c.focus ? std::optional(annotationId(*c.focus)) : std::nullopt)
            << c.what;
    }

    FakeAnnotationEditingHost host = bandLayer();
    host.selection = ids({2});
    RubberBandSelection(host).selectIn({0, 0, 5, 5});
    EXPECT_EQ(host.selection, ids({1, 2})) << "the band adds to the multi-selection";
    EXPECT_EQ(host.focus->id(), annotationId(2));
}

TEST(RubberBandSelectionTest, FinishingSelectsOnlyBandsLargerThanFiveByFiveAndAlwaysResets) {
    struct Case {
        QPointF end; // from (10, 10), the far corner of box 1
        bool selects;
    };
    for (const Case& c : std::vector<Case>{{{15.5, 15.5}, true},
                                           {{15, 40}, false},
                                           {{40, 15}, false},
                                           {{4, 4}, true},
                                           {{10, 10}, false}}) {
        FakeAnnotationEditingHost host = bandLayer();
        RubberBandSelection band(host);
        band.begin({10, 10});
        band.end.set(c.end);
        ASSERT_TRUE(band.rect());
        band.finish();
        EXPECT_EQ(host.selection == ids({1}), c.selects) << c.end.x() << ", " << c.end.y();
        EXPECT_FALSE(band.isActive.get());
        EXPECT_FALSE(band.start.get());
        EXPECT_FALSE(band.end.get());
        EXPECT_FALSE(band.rect());
    }
}

TEST(AnnotationMoveTest, AWholeDragIsOneRecordedModifyFromWhereItBegan) {
    FakeAnnotationEditingHost host;
    host.layer = {box(1, {0, 0, 40, 30}), box(2, {100, 0, 40, 30})};
    host.selectAnnotation(host.layer[0]);
    const AnyAnnotation start = host.layer[0];
    AnnotationMove move(host);

    move.begin();
    EXPECT_TRUE(move.isDragging.get());
    EXPECT_EQ(move.startAnnotation.get(), start);
    // Each step is measured from where the move began, not from the previous step.
    for (QSizeF step : {QSizeF(3, 1), QSizeF(17.5, 2), QSizeF(12, 9), QSizeF(40, 10)}) {
        move.step(step);
        EXPECT_EQ(host.placed(annotationId(1)).bounds(),
                  QRectF(step.width(), step.height(), 40, 30));
    }
    EXPECT_TRUE(host.recorded.empty()) << "nothing is recorded while moving";
    EXPECT_EQ(host.unrecordedChanges, 4);
    move.end();

    ASSERT_EQ(host.recorded.size(), 1u);
    const auto* modify = host.recorded[0].as<AnnotationOperation::Modify>();
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->before, start);
    EXPECT_EQ(modify->after.bounds(), QRectF(40, 10, 40, 30));
    EXPECT_EQ(host.placed(annotationId(2)).bounds(), QRectF(100, 0, 40, 30));
    EXPECT_FALSE(move.isDragging.get());
    EXPECT_FALSE(move.startBounds.get());
    EXPECT_FALSE(move.startAnnotation.get());
}

TEST(AnnotationMoveTest, OnlyAMoveThatEndsElsewhereIsRecorded) {
    struct Case {
        const char* what;
        bool focused;
        std::vector<QSizeF> steps;
        std::size_t recorded;
    };
    const std::vector<Case> cases{
        {"no focus: no move", false, {QSizeF(5, 5)}, 0},
        {"a click", true, {}, 0},
        {"back where it began", true, {QSizeF(10, 10), QSizeF(0, 0)}, 0},
        {"moved", true, {QSizeF(0, 0.5)}, 1},
    };
    for (const Case& c : cases) {
        FakeAnnotationEditingHost host;
        host.layer = {box(1, {0, 0, 40, 30})};
        if (c.focused) {
            host.selectAnnotation(host.layer[0]);
        }
        AnnotationMove move(host);
        move.begin();
        EXPECT_EQ(move.isDragging.get(), c.focused) << c.what;
        for (QSizeF step : c.steps) {
            move.step(step);
        }
        move.end();
        EXPECT_EQ(host.recorded.size(), c.recorded) << c.what;
    }
}

TEST(AnnotationMoveTest, ABlurRegionMovesInImagePointsAndAStraightStrokeIsShifted) {
    FakeAnnotationEditingHost host;
    host.imageScale = 2;
    BrushAnnotation line;
    line.id = annotationId(2);
    line.points = {{0, 10}, {50, 10}};
    host.layer = {blurInImage(1, {100, 100, 40, 40}), line};
    AnnotationMove move(host);

    host.selectAnnotation(host.layer[0]);
    move.begin();
    move.step(QSizeF(10, 0));
    move.end();
    EXPECT_EQ(host.placed(annotationId(1)).bounds(), QRectF(110, 100, 40, 40));

    host.selectAnnotation(host.layer[1]);
    move.begin();
    move.step(QSizeF(5, 7));
    move.end();
    EXPECT_EQ(host.placed(annotationId(2)).as<BrushAnnotation>()->points,
              (std::vector<QPointF>{{5, 17}, {55, 17}}));
    EXPECT_EQ(host.recorded.size(), 2u);
}

TEST(AnnotationDrawingTest, WhatEachToolMakesOfADragTakesTheHostsStyleNumberAndImageSpace) {
    FakeAnnotationEditingHost host;
    host.imageScale = 2;
    host.next = 7;
    host.settings.strokeSize = StrokeSize::large;
    host.settings.fillMode = FillMode::both;
    AnnotationDrawing drawing(host);
    const auto made = [&](AnnotationTool tool, QPointF start, QPointF end) {
        host.tool = tool;
        return drawing.annotationFor(start, end);
    };

    struct Case {
        AnnotationTool tool;
        QPointF end; // from (0, 0)
        bool made;
    };
    for (const Case& c : std::vector<Case>{{AnnotationTool::rectangle, {5, 40}, false},
                                           {AnnotationTool::rectangle, {5.5, 5.5}, true},
                                           {AnnotationTool::blur, {10, 50}, false},
                                           {AnnotationTool::blur, {11, 11}, true},
                                           {AnnotationTool::measurement, {3, 4}, false},
                                           {AnnotationTool::measurement, {3, 4.1}, true},
                                           {AnnotationTool::select, {50, 50}, false},
                                           {AnnotationTool::eraser, {50, 50}, false},
                                           {AnnotationTool::brush, {50, 50}, false}}) {
        EXPECT_EQ(made(c.tool, {0, 0}, c.end).has_value(), c.made) << rawValue(c.tool);
    }

    const auto rectangle = made(AnnotationTool::rectangle, {40, 30}, {0, 0});
    ASSERT_TRUE(rectangle && rectangle->as<RectangleAnnotation>());
    EXPECT_EQ(rectangle->as<RectangleAnnotation>()->bounds, QRectF(0, 0, 40, 30));
    EXPECT_EQ(rectangle->as<RectangleAnnotation>()->fillMode, FillMode::both);
    EXPECT_EQ(rectangle->as<RectangleAnnotation>()->strokeWidth, 6);

    const auto marker = made(AnnotationTool::number, {30, 30}, {90, 90});
    ASSERT_TRUE(marker && marker->as<NumberAnnotation>());
    EXPECT_EQ(marker->as<NumberAnnotation>()->number, 7);

    const auto region = made(AnnotationTool::blur, {50, 50}, {10, 20});
    ASSERT_TRUE(region && region->as<BlurAnnotation>());
    EXPECT_EQ(region->as<BlurAnnotation>()->bounds, QRectF(20, 40, 80, 60)) << "image points";
}

TEST(AnnotationDrawingTest, AFinishedGesturePlacesRecordsAndSelectsItsAnnotation) {
    FakeAnnotationEditingHost host;
    AnnotationDrawing drawing(host);
    const auto gesture = [&](AnnotationTool tool, QPointF start, QPointF end) {
        host.tool = tool;
        drawing.start(start);
        drawing.extend(end);
        drawing.finish();
        EXPECT_FALSE(drawing.isDrawing.get());
        EXPECT_FALSE(drawing.startPoint.get());
        EXPECT_TRUE(drawing.points.get().empty());
    };

    gesture(AnnotationTool::rectangle, {0, 0}, {3, 3}); // too small
    EXPECT_TRUE(host.recorded.empty());

    gesture(AnnotationTool::rectangle, {0, 0}, {50, 50});
    ASSERT_EQ(host.recorded.size(), 1u);
    ASSERT_NE(host.recorded[0].as<AnnotationOperation::Add>(), nullptr);
    EXPECT_EQ(host.focus->id(), host.layer.back().id());
    EXPECT_EQ(host.tool, AnnotationTool::rectangle);
    EXPECT_FALSE(host.newText);

    host.switchToSelect = true;
    gesture(AnnotationTool::text, {100, 100}, {60, 60});
    EXPECT_EQ(host.newText, host.layer.back().id());
    EXPECT_EQ(host.layer.back().bounds(), QRectF(100, 100, 100, 40)) << "anchored at the press";
    EXPECT_EQ(host.tool, AnnotationTool::select);

    host.visible = false;
    host.tool = AnnotationTool::rectangle;
    drawing.start({0, 0});
    EXPECT_FALSE(drawing.isDrawing.get()) << "nothing is drawn on a hidden layer";
}

TEST(AnnotationDrawingTest, OnlyStrokeToolsCollectSamples) {
    FakeAnnotationEditingHost host;
    AnnotationDrawing drawing(host);
    for (AnnotationTool tool : {AnnotationTool::brush, AnnotationTool::highlighter,
                                AnnotationTool::arrow, AnnotationTool::rectangle}) {
        host.tool = tool;
        drawing.start({0, 0});
        drawing.extend({10, 0});
        drawing.extend({20, 0});
        const bool stroke = tool == AnnotationTool::brush || tool == AnnotationTool::highlighter;
        EXPECT_EQ(drawing.points.get().size(), stroke ? 3u : 0u) << rawValue(tool);
        EXPECT_EQ(drawing.timestamps.get().size(), drawing.points.get().size());
        EXPECT_EQ(drawing.endPoint.get(), QPointF(20, 0));
        drawing.reset();
    }
}

// 1: a stroked box, 2: a filled box, 3: a blur region at canvas (400, 0, 50, 50) stored at
// image (800, 0, 100, 100), 4: an arrow along y = 300.
FakeAnnotationEditingHost eraserLayer() {
    FakeAnnotationEditingHost host;
    host.imageScale = 2;
    host.layer = {
        box(1, {0, 0, 100, 100}), box(2, {200, 0, 100, 100}, FillMode::fill),
        blurInImage(3, {800, 0, 100, 100}),
        ArrowAnnotation{annotationId(4), AnnotationType::arrow, {0, 300}, {100, 300}, {}, red, 4}};
    return host;
}

TEST(AnnotationEraserTest, DeletesWhatTheCircleTouchesOneRecordedDeleteEach) {
    struct Case {
        const char* what;
        QPointF center;
        double radius;
        std::vector<int> erased;
    };
    const std::vector<Case> cases{
        {"inside an outline only", {50, 50}, 10, {}},
        {"on the outline", {0, 50}, 5, {1}},
        {"inside a filled box", {250, 50}, 5, {2}},
        {"a blur region where it lies on the canvas", {425, 25}, 1, {3}},
        {"not where it is stored", {850, 50}, 1, {}},
        {"the arrow's stroke", {50, 303}, 4, {4}},
        {"two at once, bottom first", {150, 50}, 60, {1, 2}},
    };
    for (const Case& c : cases) {
        FakeAnnotationEditingHost host = eraserLayer();
        AnnotationEraser eraser(host);
        eraser.eraseAt(c.center, c.radius);
        std::vector<QUuid> expected;
        for (int n : c.erased) {
            expected.push_back(annotationId(n));
        }
        EXPECT_EQ(deletedIds(host.recorded), expected) << c.what;
        EXPECT_EQ(host.recorded.size(), c.erased.size()) << c.what;
        EXPECT_EQ(host.layer.size(), 4 - c.erased.size()) << c.what;
        EXPECT_EQ(eraser.position.get(), c.center);
        EXPECT_TRUE(eraser.isErasing.get());
    }
}

TEST(AnnotationEraserTest, TheFocusGoesOnlyWithItsAnnotation) {
    FakeAnnotationEditingHost host = eraserLayer();
    host.setSelectedAnnotation(host.layer[1]);
    AnnotationEraser eraser(host);
    eraser.eraseAt({0, 50}, 5); // box 1
    ASSERT_TRUE(host.focus);
    EXPECT_EQ(host.focus->id(), annotationId(2));
    eraser.eraseAt({250, 50}, 5); // box 2
    EXPECT_FALSE(host.focus);
}

TEST(NumberMarkerEditingTest, BeginningOpensTheEditorOnTheFocusedMarker) {
    FakeAnnotationEditingHost host;
    host.layer = {numbered(1, 7)};
    host.tool = AnnotationTool::number;
    NumberMarkerEditing numbers(host);
    numbers.begin(*host.layer[0].as<NumberAnnotation>());
    EXPECT_EQ(host.tool, AnnotationTool::select);
    EXPECT_FALSE(host.textEditing);
    EXPECT_EQ(host.focus->id(), annotationId(1));
    EXPECT_EQ(numbers.state.get(),
              (NumberEditingState{true, annotationId(1), QStringLiteral("7"), std::nullopt}));
}

TEST(NumberMarkerEditingTest, CommittingAppliesAPositiveIntegerOrStaysOpenWithTheError) {
    struct Case {
        const char* input;
        std::optional<std::int64_t> applied;
    };
    for (const Case& c : std::vector<Case>{{"12", 12},
                                           {"+3", 3},
                                           {"0", std::nullopt},
                                           {"-4", std::nullopt},
                                           {"4a", std::nullopt},
                                           {"1000001", std::nullopt}}) {
        FakeAnnotationEditingHost host;
        host.layer = {numbered(1, 7)};
        NumberMarkerEditing numbers(host);
        numbers.begin(*host.layer[0].as<NumberAnnotation>());
        NumberEditingState typed = numbers.state.get();
        typed.inputValue = QString::fromLatin1(c.input);
        numbers.state.set(typed);
        numbers.commit();

        const auto* marker = host.layer[0].as<NumberAnnotation>();
        if (c.applied) {
            EXPECT_EQ(marker->number, *c.applied) << c.input;
            EXPECT_EQ(host.recorded.size(), 1u) << c.input;
            EXPECT_EQ(numbers.state.get(), NumberEditingState{}) << c.input;
        } else {
            EXPECT_EQ(marker->number, 7) << c.input;
            EXPECT_TRUE(host.recorded.empty()) << c.input;
            EXPECT_TRUE(numbers.state.get().isEditing) << c.input;
            EXPECT_EQ(numbers.state.get().errorMessage,
                      QStringLiteral("Please enter a positive integer"))
                << c.input;
        }
    }

    FakeAnnotationEditingHost host;
    host.layer = {numbered(1, 7)};
    NumberMarkerEditing numbers(host);
    numbers.begin(*host.layer[0].as<NumberAnnotation>());
    host.layer.clear(); // the marker was deleted while its editor was open
    numbers.commit();
    EXPECT_EQ(numbers.state.get(), NumberEditingState{});
    EXPECT_TRUE(host.recorded.empty());
}

TEST(NumberMarkerEditingTest, RenumberingFollowsCurrentNumbersThenStackingOrder) {
    struct Case {
        const char* what;
        std::optional<QUuid> from;
        std::int64_t startingAt;
        std::vector<std::int64_t> numbers; // of markers 1 to 4 afterwards
        std::size_t recorded;
        qint64 next;
    };
    // Markers 1 to 4 in stacking order, numbered 5, 2, 2 and 9.
    const std::vector<Case> cases{
        {"all from 1", std::nullopt, 1, {3, 1, 2, 4}, 3, 5},
        {"from marker 1 on", annotationId(1), 10, {10, 2, 2, 11}, 2, 12},
        {"an unknown marker means all", annotationId(9), 1, {3, 1, 2, 4}, 3, 5},
    };
    for (const Case& c : cases) {
        FakeAnnotationEditingHost host;
        host.layer = {numbered(1, 5), numbered(2, 2), numbered(3, 2), numbered(4, 9)};
        NumberMarkerEditing numbers(host);
        numbers.renumber(c.from, c.startingAt);
        std::vector<std::int64_t> after;
        for (const AnyAnnotation& annotation : host.layer) {
            after.push_back(annotation.as<NumberAnnotation>()->number);
        }
        EXPECT_EQ(after, c.numbers) << c.what;
        EXPECT_EQ(host.recorded.size(), c.recorded) << c.what;
        EXPECT_EQ(numbers.nextNumber.get(), c.next) << c.what;
    }
}

TEST(NumberMarkerEditingTest, TheNextNumberOnlyRisesPastMarkersBroughtIn) {
    FakeAnnotationEditingHost host;
    NumberMarkerEditing numbers(host);
    int notified = 0;
    numbers.nextNumber.onChange([&notified] { ++notified; });

    numbers.raisePast(numbered(1, 4));
    EXPECT_EQ(numbers.nextNumber.get(), 5);
    numbers.raisePast(numbered(2, 2));
    numbers.raisePast(box(3, {0, 0, 1, 1}));
    EXPECT_EQ(numbers.nextNumber.get(), 5);
    EXPECT_EQ(notified, 1);

    numbers.raisePastAll({numbered(1, 3), numbered(2, 1)});
    EXPECT_EQ(notified, 1) << "a replaced layer with lower markers leaves it alone";
    numbers.raisePastAll({numbered(1, 3), numbered(2, 11)});
    EXPECT_EQ(numbers.nextNumber.get(), 12);
    EXPECT_EQ(notified, 2);
}

} // namespace
} // namespace lumadex
