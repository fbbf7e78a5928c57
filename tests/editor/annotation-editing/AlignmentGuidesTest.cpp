#include "QtPrinters.h"

#include "AnnotationTestSupport.h"
#include "editor/annotation-editing/AlignmentGuideService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lumadex {
namespace {

using test::annotationId;
using GuideType = AlignmentGuide::GuideType;

const AlignmentGuideService service;

AlignmentGuide vertical(double position, int source = 1, GuideType type = GuideType::leading) {
    return {position, GuideOrientation::vertical, annotationId(source), type};
}
AlignmentGuide horizontal(double position, int source = 1, GuideType type = GuideType::leading) {
    return {position, GuideOrientation::horizontal, annotationId(source), type};
}

TEST(AlignmentGuideSearchTest, FindsEveryLineWithinReachOnTheOtherAnnotationsLine) {
    // The moving frame's left edge (100) is 3 from the other's left edge (103), its centre (120)
    // 3 from the other's centre (123) and its right edge (140) 3 from the other's right edge;
    // vertically only the top edges (50 and 45) are near.
    const QRectF moving(100, 50, 40, 20);
    const std::vector<GuideCandidate> others{{annotationId(1), QRectF(103, 45, 40, 100)}};
    const std::vector<AlignmentGuide> guides =
        service.findAlignmentGuides(moving, annotationId(9), others);
    const std::vector<AlignmentGuide> expected{
        vertical(103, 1, GuideType::leading),
        vertical(123, 1, GuideType::center),
        vertical(143, 1, GuideType::trailing),
        horizontal(45, 1, GuideType::leading),
    };
    EXPECT_EQ(guides, expected);
}

TEST(AlignmentGuideSearchTest, ReachIsEightPointsInclusiveAndTheMovingAnnotationIsSkipped) {
    const QRectF moving(0, 1000, 10, 10); // nothing near vertically
    const auto guidesAt = [&](double otherLeft) {
        return service.findAlignmentGuides(
            moving, annotationId(9),
            {{annotationId(9), QRectF(0, 0, 500, 500)}, // the moving one itself: skipped
             {annotationId(1), QRectF(otherLeft, 0, 500, 500)}});
    };
    EXPECT_EQ(guidesAt(-8), std::vector{vertical(-8)});
    EXPECT_EQ(guidesAt(-8.001), std::vector<AlignmentGuide>{});
    EXPECT_EQ(service.findAlignmentGuides(moving, annotationId(9), {}),
              std::vector<AlignmentGuide>{});
}

TEST(AlignmentGuideSearchTest, ANarrowFrameNearOneEdgeYieldsOneGuide) {
    // Both the left (100) and right (110) edges are within reach of the other's left edge (105).
    const std::vector<AlignmentGuide> guides = service.findAlignmentGuides(
        QRectF(100, 1000, 10, 10), annotationId(9), {{annotationId(1), QRectF(105, 0, 300, 30)}});
    EXPECT_EQ(guides, std::vector{vertical(105)});
}

TEST(AlignmentGuideSearchTest, GuidesWithinATenthMergeIntoTheFirstOthersStayApart) {
    const QRectF moving(100, 1000, 200, 10);
    const auto guidesFor = [&](double firstLeft, double secondLeft) {
        return service.findAlignmentGuides(moving, annotationId(9),
                                           {{annotationId(1), QRectF(firstLeft, 0, 500, 30)},
                                            {annotationId(2), QRectF(secondLeft, 0, 500, 30)}});
    };
    EXPECT_EQ(guidesFor(100.02, 100.07), std::vector{vertical(100.02, 1)});
    EXPECT_EQ(guidesFor(100.07, 100.02), std::vector{vertical(100.07, 1)});
    EXPECT_EQ(guidesFor(99.99, 100.0), (std::vector{vertical(99.99, 1), vertical(100.0, 2)}));
    // Same position, other orientation: both stay.
    EXPECT_EQ(AlignmentGuideService::removeDuplicateGuides({vertical(50), horizontal(50)}),
              (std::vector{vertical(50), horizontal(50)}));
}

struct SnapCase {
    const char* name;
    std::vector<AlignmentGuide> guides;
    QPointF expectedOrigin;
};

TEST(AlignmentGuideSnapTest, TheNearestLineSnapsTiesGoLeadingTheLastGuideDecides) {
    const QRectF frame(10, 20, 40, 30); // x lines 10, 30, 50; y lines 20, 35, 50
    const std::vector<SnapCase> cases{
        {"no guides", {}, {10, 20}},
        {"left edge", {vertical(12)}, {12, 20}},
        {"centre", {vertical(32)}, {12, 20}},
        {"right edge", {vertical(55)}, {15, 20}},
        {"exactly 8 from the left edge", {vertical(2)}, {2, 20}},
        {"beyond reach", {vertical(-8.5), vertical(68.5)}, {10, 20}},
        {"the later vertical guide decides", {vertical(12), vertical(55)}, {15, 20}},
        {"horizontal guides set only y", {horizontal(37), horizontal(300)}, {10, 22}},
        {"one of each", {vertical(8), horizontal(52)}, {8, 22}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF snapped = service.snapFrame(frame, c.guides);
        EXPECT_EQ(snapped.topLeft(), c.expectedOrigin);
        EXPECT_EQ(snapped.size(), frame.size());
    }
    // A guide as far from the left edge (10) as from the centre (15) snaps the left edge.
    EXPECT_EQ(service.snapFrame(QRectF(10, 20, 10, 30), {vertical(12.5)}),
              QRectF(12.5, 20, 10, 30));
}

struct AlignCase {
    AlignmentType type;
    std::vector<QRectF> expected;
};

TEST(AlignAndDistributeServiceTest, AlignmentTable) {
    const std::vector<QRectF> frames{QRectF(10, 0, 20, 10), QRectF(30, 40, 50, 30)};
    // Centres: x 20 and 55 (mean 37.5), y 5 and 55 (mean 30).
    const std::vector<AlignCase> cases{
        {AlignmentType::left, {QRectF(10, 0, 20, 10), QRectF(10, 40, 50, 30)}},
        {AlignmentType::centerH, {QRectF(27.5, 0, 20, 10), QRectF(12.5, 40, 50, 30)}},
        {AlignmentType::right, {QRectF(60, 0, 20, 10), QRectF(30, 40, 50, 30)}},
        {AlignmentType::top, {QRectF(10, 0, 20, 10), QRectF(30, 0, 50, 30)}},
        {AlignmentType::centerV, {QRectF(10, 25, 20, 10), QRectF(30, 15, 50, 30)}},
        {AlignmentType::bottom, {QRectF(10, 60, 20, 10), QRectF(30, 40, 50, 30)}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.type)));
        EXPECT_EQ(service.align(frames, c.type), c.expected);
    }
    // The centre is the mean of the centres, not the middle of the union.
    const std::vector<QRectF> three{QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10),
                                    QRectF(90, 0, 10, 10)};
    for (const QRectF& r : service.align(three, AlignmentType::centerH)) {
        EXPECT_DOUBLE_EQ(r.center().x(), 35.0);
    }
    EXPECT_EQ(service.align({QRectF(5, 5, 1, 1)}, AlignmentType::left),
              std::vector{QRectF(5, 5, 1, 1)});
}

TEST(AlignAndDistributeServiceTest, DistributionSpacesCentresEvenlyWithAStableOrder) {
    const auto centresX = [](const std::vector<QRectF>& frames) {
        std::vector<double> centres;
        for (const QRectF& r : frames) {
            centres.push_back(r.center().x());
        }
        return centres;
    };
    // Widths differ; only the middle one moves.
    const std::vector<QRectF> three{QRectF(-5, 0, 10, 10), QRectF(90, 7, 20, 10),
                                    QRectF(5, 3, 10, 4)};
    const std::vector<QRectF> spread = service.distribute(three, DistributionType::horizontal);
    EXPECT_EQ(centresX(spread), (std::vector<double>{0, 100, 50}));
    EXPECT_EQ(spread[2], QRectF(45, 3, 10, 4));
    // Equal centres keep their input order.
    const std::vector<QRectF> four{QRectF(-5, 0, 10, 10), QRectF(-1, 0, 2, 10),
                                   QRectF(25, 0, 10, 10), QRectF(85, 0, 10, 10)};
    EXPECT_EQ(centresX(service.distribute(four, DistributionType::horizontal)),
              (std::vector<double>{0, 30, 60, 90}));
    // Vertically the same with y.
    const std::vector<QRectF> column{QRectF(0, 0, 10, 10), QRectF(7, 95, 10, 10),
                                     QRectF(3, 10, 10, 30)};
    EXPECT_EQ(service.distribute(column, DistributionType::vertical)[2], QRectF(3, 37.5, 10, 30));
    // Fewer than three rectangles stay.
    const std::vector<QRectF> two{QRectF(0, 0, 1, 1), QRectF(9, 9, 1, 1)};
    EXPECT_EQ(service.distribute(two, DistributionType::horizontal), two);
}

// The view model's side: guides against the layer, and aligning the multi-selection.
class AlignmentViewModelTest : public ::testing::Test {
protected:
    AnyAnnotation box(int n, QRectF bounds) {
        RectangleAnnotation r = *test::rectangle(n).as<RectangleAnnotation>();
        r.bounds = bounds;
        return r;
    }
    QRectF boundsOf(int n) const {
        for (const AnyAnnotation& a : model->annotations()) {
            if (a.id() == annotationId(n)) {
                return a.bounds();
            }
        }
        return {};
    }
    void select(std::initializer_list<int> ns) {
        QSet<QUuid> ids;
        for (int n : ns) {
            ids.insert(annotationId(n));
        }
        model->setSelectedAnnotations(ids);
    }

    std::unique_ptr<AnnotationViewModel> model = test::makeViewModel();
};

TEST_F(AlignmentViewModelTest, GuidesFollowTheFocusedAnnotationAgainstTheOthers) {
    model->replaceAllAnnotations({box(1, QRectF(100, 100, 40, 40)),
                                  box(2, QRectF(300, 300, 40, 40)),
                                  box(3, QRectF(500, 500, 10, 10))});
    model->setActiveAlignmentGuides({vertical(1)});
    model->updateAlignmentGuides(QRectF(103, 700, 40, 40));
    EXPECT_TRUE(model->activeAlignmentGuides().empty()) << "nothing selected";

    model->selectAnnotation(model->annotations()[0]);
    // The focused annotation's own bounds (100) are not a guide; the others are far away.
    model->updateAlignmentGuides(QRectF(103, 700, 40, 40));
    EXPECT_TRUE(model->activeAlignmentGuides().empty());
    model->updateAlignmentGuides(QRectF(296, 700, 40, 40));
    EXPECT_EQ(model->activeAlignmentGuides(), (std::vector{vertical(300, 2, GuideType::leading),
                                                           vertical(320, 2, GuideType::center),
                                                           vertical(340, 2, GuideType::trailing)}));
    EXPECT_EQ(model->snapToAlignmentGuides(QRectF(296, 700, 40, 40)), QRectF(300, 700, 40, 40));
    EXPECT_EQ(boundsOf(1), QRectF(100, 100, 40, 40)) << "snapping changes nothing";
}

TEST_F(AlignmentViewModelTest, BlurRegionsAreComparedOnTheCanvas) {
    // The canvas (200 × 100 points) shows the image at twice its scale.
    model->setCanvasToImageMapping(CanvasToImageMapping{QSizeF(200, 100), QRectF(0, 0, 400, 200)});
    BlurAnnotation region = *test::blur(2).as<BlurAnnotation>();
    region.bounds = QRectF(100, 20, 40, 40); // on the canvas: (50, 10, 20, 20)
    model->replaceAllAnnotations({box(1, QRectF(0, 0, 10, 10)), region});
    model->selectAnnotation(model->annotations()[0]);
    model->updateAlignmentGuides(QRectF(52, 150, 10, 10));
    ASSERT_FALSE(model->activeAlignmentGuides().empty());
    EXPECT_EQ(model->activeAlignmentGuides().front(), vertical(50, 2));

    select({1, 2});
    model->alignSelectedAnnotations(AlignmentType::top);
    EXPECT_EQ(boundsOf(2), QRectF(100, 0, 40, 40)) << "written back in image points";
}

// The others' bounds are kept from one drag step to the next; whatever changes another
// annotation between two drags (or between two steps) must show in the next guides. Each edit
// moves annotation 2's left edge on the canvas from 300 to 400.
TEST_F(AlignmentViewModelTest, AGuideFollowsAnAnnotationEditedBetweenTwoDrags) {
    const CanvasToImageMapping twice{QSizeF(1000, 1000), QRectF(0, 0, 2000, 2000)};
    BlurAnnotation region = *test::blur(2).as<BlurAnnotation>();
    region.bounds = QRectF(600, 600, 80, 80); // on the canvas: (300, 300, 40, 40)
    BrushAnnotation stroke;
    stroke.id = annotationId(2);
    stroke.color = test::red;
    stroke.points = {{300, 300}, {320, 340}, {340, 310}};
    BrushAnnotation strokeMoved = stroke;
    for (QPointF& point : strokeMoved.points) {
        point.rx() += 100;
    }
    struct Case {
        const char* name;
        AnyAnnotation other;
        std::function<void(AnnotationViewModel&)> edit;
    };
    const std::vector<Case> cases = {
        {"a recorded change", box(2, QRectF(300, 300, 40, 40)),
         [this](AnnotationViewModel& m) { m.updateAnnotation(box(2, QRectF(400, 300, 40, 40))); }},
        {"a change without history", box(2, QRectF(300, 300, 40, 40)),
         [this](AnnotationViewModel& m) {
             m.replaceAnnotationWithoutHistory(box(2, QRectF(400, 300, 40, 40)));
         }},
        {"a stroke's points moved in place", stroke,
         [&](AnnotationViewModel& m) { m.replaceAnnotationWithoutHistory(strokeMoved); }},
        {"an undo", box(2, QRectF(300, 300, 40, 40)),
         [this](AnnotationViewModel& m) {
             m.updateAnnotation(box(2, QRectF(400, 300, 40, 40)));
             m.updateAnnotation(box(2, QRectF(300, 300, 40, 40)));
             test::undo(m);
         }},
        {"the whole layer replaced", box(2, QRectF(300, 300, 40, 40)),
         [this](AnnotationViewModel& m) {
             m.replaceAllAnnotations(
                 {box(1, QRectF(0, 700, 40, 40)), box(2, QRectF(400, 300, 40, 40))});
             m.selectAnnotation(m.annotations()[0]);
         }},
        {"a blur region under a new mapping", region,
         [](AnnotationViewModel& m) {
             m.setCanvasToImageMapping(
                 CanvasToImageMapping{QSizeF(1000, 1000), QRectF(0, 0, 1500, 1500)});
         }},
    };
    const auto guideFrom2At = [this](double position) {
        const std::vector<AlignmentGuide>& guides = model->activeAlignmentGuides();
        return std::ranges::any_of(guides, [position](const AlignmentGuide& g) {
            return g.sourceAnnotationId == annotationId(2) &&
                   g.orientation == GuideOrientation::vertical && g.position == position;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = test::makeViewModel();
        model->setCanvasToImageMapping(twice);
        model->replaceAllAnnotations({box(1, QRectF(0, 700, 40, 40)), c.other});
        model->selectAnnotation(model->annotations()[0]);
        // A drag of annotation 1 beside annotation 2's left edge, step by step.
        model->beginDraggingAnnotation();
        model->dragSelectedAnnotation(QSizeF(290, 0));
        model->updateAlignmentGuides(QRectF(290, 700, 40, 40));
        model->dragSelectedAnnotation(QSizeF(297, 0));
        model->updateAlignmentGuides(QRectF(297, 700, 40, 40));
        EXPECT_TRUE(guideFrom2At(300));
        model->endDraggingAnnotation();
        model->setActiveAlignmentGuides({});

        c.edit(*model);
        model->beginDraggingAnnotation();
        model->dragSelectedAnnotation(QSizeF(397, 0));
        model->updateAlignmentGuides(QRectF(397, 700, 40, 40));
        EXPECT_TRUE(guideFrom2At(400));
        model->updateAlignmentGuides(QRectF(297, 700, 40, 40));
        EXPECT_FALSE(guideFrom2At(300));
        model->endDraggingAnnotation();
    }
}

TEST_F(AlignmentViewModelTest, TooSmallASelectionOrMissingIdsChangeNothing) {
    model->replaceAllAnnotations({box(1, QRectF(10, 0, 20, 10)), box(2, QRectF(30, 40, 50, 30))});
    select({1});
    model->alignSelectedAnnotations(AlignmentType::left);
    select({1, 2});
    model->distributeSelectedAnnotations(DistributionType::horizontal);
    select({1, 2, 7}); // 7 is not placed
    model->distributeSelectedAnnotations(DistributionType::horizontal);
    EXPECT_EQ(boundsOf(2), QRectF(30, 40, 50, 30));
    EXPECT_TRUE(model->historyService().undoStack().empty());

    model->alignSelectedAnnotations(AlignmentType::right);
    EXPECT_EQ(boundsOf(1), QRectF(60, 0, 20, 10));
    EXPECT_EQ(boundsOf(2), QRectF(30, 40, 50, 30));
}

TEST_F(AlignmentViewModelTest, EachMovedAnnotationRecordsItsOwnModifyAndTheFocusFollows) {
    model->replaceAllAnnotations({box(1, QRectF(10, 0, 20, 10)), box(2, QRectF(30, 40, 50, 30)),
                                  test::marker(3, 1)}); // a marker of size 30 around (20, 20)
    model->selectAnnotation(model->annotations()[1]);
    select({1, 2, 3});
    model->alignSelectedAnnotations(AlignmentType::bottom);
    EXPECT_EQ(boundsOf(1), QRectF(10, 60, 20, 10));
    EXPECT_EQ(boundsOf(3), QRectF(5, 40, 30, 30));
    EXPECT_EQ(model->historyService().undoStack().size(), 2u); // the second one was already at 70
    EXPECT_EQ(model->selectedAnnotation()->bounds(), QRectF(30, 40, 50, 30));

    model->alignSelectedAnnotations(AlignmentType::left);
    EXPECT_EQ(model->historyService().undoStack().size(), 4u);
    EXPECT_EQ(model->selectedAnnotation()->bounds(), QRectF(5, 40, 50, 30));
    EXPECT_EQ(model->selectedAnnotations().size(), 3) << "the selection stays";

    model->alignSelectedAnnotations(AlignmentType::left); // already aligned
    EXPECT_EQ(model->historyService().undoStack().size(), 4u);
}

TEST_F(AlignmentViewModelTest, AStraightStrokeMovesLikeAnyOtherAnnotation) {
    BrushAnnotation stroke;
    stroke.id = annotationId(2);
    stroke.points = {{0, 50}, {30, 50}}; // no height
    stroke.color = test::red;
    model->replaceAllAnnotations({box(1, QRectF(0, 10, 30, 10)), stroke});
    select({1, 2});
    model->alignSelectedAnnotations(AlignmentType::top);
    EXPECT_EQ(boundsOf(2), QRectF(0, 10, 30, 0));
    EXPECT_EQ(model->historyService().undoStack().size(), 1u);
}

} // namespace
} // namespace lumadex
