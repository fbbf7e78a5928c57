// The passive overlays of the canvas: the alignment guides and the tool cursor preview, rendered
// and probed, and shown to let every click through to what lies beneath.
#include "HandleSceneHarness.h"
#include "RenderProbe.h"

#include "editor/annotation-views/AlignmentGuidesView.h"
#include "editor/annotation-views/ToolCursorPreview.h"

namespace lumadex {
namespace {

using test::alphaAt;
using test::alphaBounds;
using test::renderItem;

using test::blue;
using test::oneStep;
using test::red;

AlignmentGuide guide(double position, GuideOrientation orientation) {
    AlignmentGuide g;
    g.position = position;
    g.orientation = orientation;
    return g;
}

AlignmentGuidesView* guidesView(std::vector<AlignmentGuide> guides) {
    return new AlignmentGuidesView(std::move(guides), {300, 200}, blue, 1, {4, 4});
}

TEST(AlignmentGuidesView, DrawsEachGuideDashedRightAcrossTheCanvas) {
    const QImage image = renderItem(guidesView(
        {guide(50.5, GuideOrientation::horizontal), guide(120.5, GuideOrientation::vertical)}));
    // Dashes of 4 on, 4 off, each line's pattern starting at its own canvas edge.
    for (const int along : {0, 3, 8, 11, 296, 299}) {
        EXPECT_NEAR(alphaAt(image, {along, 50}), 1, oneStep) << "horizontal at x " << along;
    }
    for (const int along : {4, 7, 12, 292}) {
        EXPECT_EQ(alphaAt(image, {along, 50}), 0) << "horizontal gap at x " << along;
    }
    for (const int along : {0, 3, 8, 192, 195}) {
        EXPECT_NEAR(alphaAt(image, {120, along}), 1, oneStep) << "vertical at y " << along;
    }
    for (const int along : {5, 196, 199}) {
        EXPECT_EQ(alphaAt(image, {120, along}), 0) << "vertical gap at y " << along;
    }
    // 300 wide ends on a dash, 200 high on a gap.
    EXPECT_EQ(alphaBounds(image), QRect(0, 0, 300, 196));
}

TEST(AlignmentGuidesView, DrawsNothingWithoutGuidesOrOutsideTheCanvas) {
    EXPECT_TRUE(alphaBounds(renderItem(guidesView({}))).isNull());
    EXPECT_TRUE(alphaBounds(renderItem(guidesView({guide(-10, GuideOrientation::horizontal),
                                                   guide(400, GuideOrientation::vertical)})))
                    .isNull());
}

// A repaint of part of the canvas draws only the dashes there, each where the whole line puts
// it: the pattern still counts from the canvas's edge.
TEST(AlignmentGuidesView, APartialRepaintDrawsTheDashesOfTheWholeLine) {
    const std::vector<AlignmentGuide> guides = {guide(50.5, GuideOrientation::horizontal),
                                                guide(120.5, GuideOrientation::vertical)};
    const QImage whole = renderItem(guidesView(guides));
    for (const QRect part : {QRect(13, 40, 30, 20), QRect(101, 45, 57, 90), QRect(250, 0, 50, 200),
                             QRect(115, 97, 11, 61)}) {
        SCOPED_TRACE(part.x());
        QGraphicsScene scene(0, 0, 400, 300);
        scene.addItem(guidesView(guides));
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, part, part);
        painter.end();
        EXPECT_EQ(image.copy(part), whole.copy(part));
        EXPECT_GT(alphaBounds(image.copy(part)).width(), 0) << "a dash lies in every part";
    }
}

// Guides of several annotations at one place are one line: translucent, it would darken with
// every annotation lined up there.
TEST(AlignmentGuidesView, GuidesAtOnePlaceAreDrawnAsOneLine) {
    const QColor translucent(0, 0, 255, 160);
    AlignmentGuide fromAnother = guide(50.5, GuideOrientation::horizontal);
    fromAnother.sourceAnnotationId =
        QUuid::fromString(QStringLiteral("{6f1d2c3b-0000-4000-8000-000000000002}"));
    fromAnother.guideType = AlignmentGuide::GuideType::trailing;
    auto* twice = new AlignmentGuidesView({guide(50.5, GuideOrientation::horizontal), fromAnother},
                                          {300, 200}, translucent, 1, {4, 4});
    EXPECT_EQ(twice->childItems().size(), 1);
    const QImage once = renderItem(new AlignmentGuidesView(
        {guide(50.5, GuideOrientation::horizontal)}, {300, 200}, translucent, 1, {4, 4}));
    EXPECT_EQ(renderItem(twice), once);
}

// Each line claims its own strip of the canvas, never the rectangle holding them all: the
// guides change at every step of a drag, and what they claim is repainted.
TEST(AlignmentGuidesView, EachLineClaimsOnlyItsStrip) {
    std::unique_ptr<QGraphicsItem> view(guidesView(
        {guide(50.5, GuideOrientation::horizontal), guide(120.5, GuideOrientation::vertical)}));
    double claimed = view->boundingRect().width() * view->boundingRect().height();
    for (const QGraphicsItem* line : view->childItems()) {
        const QRectF strip = line->mapRectToParent(line->boundingRect());
        EXPECT_LE(std::min(strip.width(), strip.height()), 3) << "a strip, not an area";
        claimed += strip.width() * strip.height();
    }
    EXPECT_EQ(view->childItems().size(), 2);
    EXPECT_LT(claimed, 3 * (300 + 200));
}

// The picture's painted extent: its frame plus what its outline reaches beyond it, centred on
// the position (200, 150).
QRect measured(AnnotationTool tool, double strokeWidth, long long number = 1,
               FillMode mode = FillMode::stroke) {
    return alphaBounds(
        renderItem(new ToolCursorPreview(tool, {200, 150}, red, strokeWidth, mode, number, 24)));
}

QRect centredSquare(int side) {
    return {200 - side / 2, 150 - side / 2, side, side};
}

TEST(ToolCursorPreview, SizesTheRingBadgeAndDotByStrokeWidth) {
    struct Case {
        double strokeWidth;
        int ring;  // eraser ring diameter
        int badge; // number badge diameter
        int dot;   // brush dot diameter
    };
    const std::vector<Case> cases = {
        {0, 20, 24, 4}, {2, 32, 24, 4}, {4, 44, 28, 8}, {6, 56, 32, 12}, {8, 68, 36, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokeWidth);
        // The ring's 2-wide stroke reaches 1 beyond its circle; the dot's half-pixel white
        // outline touches one more pixel on each side.
        EXPECT_EQ(measured(AnnotationTool::eraser, c.strokeWidth), centredSquare(c.ring + 2));
        EXPECT_EQ(measured(AnnotationTool::number, c.strokeWidth), centredSquare(c.badge));
        EXPECT_EQ(measured(AnnotationTool::brush, c.strokeWidth), centredSquare(c.dot + 2));
    }
}

TEST(ToolCursorPreview, HoldsLinesAndShapesAtTheirMinimumsBelowTheSmallestSize) {
    EXPECT_EQ(cursorArrowLineWidth(0), 2);
    EXPECT_EQ(cursorOutlineWidth(0), 1.5);
    EXPECT_EQ(cursorOutlineWidth(6), 6);
    EXPECT_EQ(brushDotDiameter(0), 4);
    EXPECT_EQ(highlighterBarSize(0), QSizeF(12, 8));
    EXPECT_EQ(highlighterBarSize(6), QSizeF(24, 12));
    EXPECT_EQ(highlighterBarSize(8), QSizeF(32, 16));
    EXPECT_EQ(numberBadgeDiameter(0), 24);
    EXPECT_EQ(eraserRingDiameter(0), 20);
}

TEST(ToolCursorPreview, DrawsTheFixedSizePicturesWhateverTheWidth) {
    for (const double width : {0.0, 8.0}) {
        SCOPED_TRACE(width);
        // The 32 × 32 arrow frame: its shaft runs 4 in from the corners (plus its round caps).
        const QRect arrow = measured(AnnotationTool::arrow, width);
        EXPECT_GE(arrow.left(), 184);
        EXPECT_LE(arrow.right(), 215);
        // The 60 × 24 text box, its dashed outline reaching half a pixel out.
        EXPECT_EQ(measured(AnnotationTool::text, width), QRect(169, 137, 62, 26));
    }
    EXPECT_EQ(measured(AnnotationTool::rectangle, 2, 1, FillMode::fill), QRect(186, 139, 28, 22))
        << "28 × 21 centred on a whole-point position covers 22 rows";
    EXPECT_EQ(measured(AnnotationTool::circle, 2, 1, FillMode::fill), centredSquare(24));
}

TEST(ToolCursorPreview, DrawsNothingForSelectAndIgnoresThePreviewSize) {
    EXPECT_TRUE(measured(AnnotationTool::select, 4).isNull());
    for (const AnnotationTool tool : allAnnotationTools) {
        SCOPED_TRACE(std::string(rawValue(tool)));
        const QImage nominal =
            renderItem(new ToolCursorPreview(tool, {200, 150}, red, 4, FillMode::both, 3, 24));
        const QImage larger =
            renderItem(new ToolCursorPreview(tool, {200, 150}, red, 4, FillMode::both, 3, 48));
        EXPECT_EQ(nominal, larger);
    }
}

TEST(ToolCursorPreview, FadesShapesAsAStackByFillMode) {
    const auto image = [](AnnotationTool tool, FillMode mode) {
        return renderItem(new ToolCursorPreview(tool, {200, 150}, red, 4, mode, 1, 24));
    };
    // The rectangle's 4-wide outline lies on x = 186; its centre is well inside.
    const QImage both = image(AnnotationTool::rectangle, FillMode::both);
    EXPECT_NEAR(alphaAt(both, {200, 150}), 0.21, oneStep);
    EXPECT_NEAR(alphaAt(both, {186, 150}), 0.7, oneStep);
    const QImage fill = image(AnnotationTool::rectangle, FillMode::fill);
    EXPECT_NEAR(alphaAt(fill, {200, 150}), 0.7, oneStep);
    EXPECT_EQ(alphaAt(fill, {185, 150}), 0) << "no outline outside the shape";
    const QImage stroke = image(AnnotationTool::circle, FillMode::stroke);
    EXPECT_EQ(alphaAt(stroke, {200, 150}), 0);
}

TEST(ToolCursorPreview, TheBlurBoxIgnoresColourAndWidthAndLongNumbersOverflowTheBadge) {
    EXPECT_EQ(renderItem(new ToolCursorPreview(AnnotationTool::blur, {200, 150}, red, 2,
                                               FillMode::stroke, 1, 24)),
              renderItem(new ToolCursorPreview(AnnotationTool::blur, {200, 150}, blue, 8,
                                               FillMode::both, 1, 24)));
    const QRect blur = measured(AnnotationTool::blur, 4);
    EXPECT_GT(blur.width(), 28) << "the blur softens the box's edges outwards";
    EXPECT_LT(blur.width(), 40);

    const QRect thousand = measured(AnnotationTool::number, 4, 1000);
    EXPECT_GT(thousand.width(), 28);
    EXPECT_EQ(thousand.height(), 28);
}

// A click where a passive overlay is drawn reaches the item beneath it.
class PassiveOverlayTest : public test::HandleSceneTest {};

TEST_F(PassiveOverlayTest, ClicksOverGuidesAndTheCursorPreviewReachTheItemBelow) {
    auto* guides = new AlignmentGuidesView({guide(100, GuideOrientation::horizontal)}, {250, 250},
                                           blue, 4, {4, 4}, owner);
    press({2, 100});
    release({2, 100});
    EXPECT_EQ(owner->presses, 1) << "over a guide";
    delete guides;

    for (const AnnotationTool tool :
         {AnnotationTool::number, AnnotationTool::eraser, AnnotationTool::rectangle}) {
        auto* preview =
            new ToolCursorPreview(tool, {120, 120}, red, 8, FillMode::fill, 7, 24, owner);
        const int before = owner->presses;
        press({120, 120});
        release({120, 120});
        EXPECT_EQ(owner->presses, before + 1) << rawValue(tool);
        delete preview;
    }
}

} // namespace
} // namespace lumadex
