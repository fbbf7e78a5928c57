// The arrow, brush and measurement views: their geometry and look, rendered and probed, and
// their end handles driven with the mouse.
#include "PlacedViewHarness.h"
#include "RenderProbe.h"

#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/BrushShapes.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/MeasurementShapes.h"

#include <QGraphicsRectItem>

namespace lumadex {
namespace {

using test::alphaAt;
using test::alphaBounds;
using test::renderItem;

ArrowAnnotation arrowFrom(QPointF start, QPointF end, double width = 4) {
    ArrowAnnotation arrow;
    arrow.id = test::placedId(1);
    arrow.startPoint = start;
    arrow.endPoint = end;
    arrow.controlPoints = {{7, 8}};
    arrow.color = test::ink;
    arrow.strokeWidth = width;
    return arrow;
}

BrushAnnotation strokeThrough(std::vector<QPointF> points, double width, bool isHighlighter = false,
                              CodableColor color = test::ink) {
    BrushAnnotation stroke;
    stroke.id = test::placedId(2);
    stroke.points = std::move(points);
    stroke.color = color;
    stroke.strokeWidth = width;
    stroke.isHighlighter = isHighlighter;
    return stroke;
}

MeasurementAnnotation rulerFrom(QPointF start, QPointF end) {
    MeasurementAnnotation ruler;
    ruler.id = test::placedId(3);
    ruler.startPoint = start;
    ruler.endPoint = end;
    ruler.color = test::ink;
    ruler.strokeWidth = 2;
    return ruler;
}

TEST(ArrowAnnotationView, HeadAndHitWidthGrowWithTheStroke) {
    struct Case {
        double width;
        double head;
        double hit;
    };
    for (const Case& c : std::vector<Case>{{1, 12, 20}, {6, 24, 20}, {15, 60, 25}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ArrowAnnotationView::headSize(c.width), c.head);
        EXPECT_EQ(ArrowAnnotationView::hitWidth(c.width), c.hit);
        const ArrowAnnotationView view(arrowFrom({100, 100}, {300, 100}, c.width), false, {}, 12);
        EXPECT_TRUE(view.contains(QPointF(200, 100 + c.hit / 2 - 0.5)));
        EXPECT_FALSE(view.contains(QPointF(200, 100 + c.hit / 2 + 0.5)));
        EXPECT_FALSE(view.contains(QPointF(95, 100))) << "the band ends at the points";
    }
}

class LineViewTest : public test::PlacedViewTest {};

TEST_F(LineViewTest, ArrowHandlesMoveOneEndAndKeepTheControlPoints) {
    place(arrowFrom({100, 100}, {300, 200}), true);
    drag({100, 100}, {150, 80});
    const auto arrow = stored<ArrowAnnotation>(test::placedId(1));
    EXPECT_EQ(arrow.startPoint, QPointF(150, 80));
    EXPECT_EQ(arrow.endPoint, QPointF(300, 200));
    EXPECT_EQ(arrow.controlPoints, std::vector<QPointF>{QPointF(7, 8)});
    EXPECT_EQ(recorded(), 1u) << "the press's unchanged report records nothing";
    EXPECT_FALSE(model->isResizingViaControlPoint());
}

TEST_F(LineViewTest, AnArrowOfOnePointDrawsNothingAndItsEndHandleTakesThePress) {
    const ArrowAnnotation dot = arrowFrom({200, 200}, {200, 200});
    EXPECT_TRUE(alphaBounds(renderItem(binding.makeView(dot, false), {400, 400})).isNull());
    place(dot, true);
    drag({200, 200}, {240, 210});
    const auto arrow = stored<ArrowAnnotation>(test::placedId(1));
    EXPECT_EQ(arrow.startPoint, QPointF(200, 200));
    EXPECT_EQ(arrow.endPoint, QPointF(240, 210));
}

TEST(BrushShapes, TheOutlineRunsThroughTheMidpointsNotTheInnerPoints) {
    const std::vector<QPointF> points = {{100, 100}, {200, 300}, {300, 100}};
    const QImage image =
        renderItem(new BrushAnnotationView(strokeThrough(points, 2), false, {}), {400, 400});
    EXPECT_GT(alphaAt(image, {100, 100}), 0.5) << "the first point";
    EXPECT_GT(alphaAt(image, {150, 200}), 0.5) << "a midpoint";
    EXPECT_GT(alphaAt(image, {200, 250}), 0.5) << "the curve's lowest point";
    EXPECT_EQ(alphaAt(image, {200, 300}), 0) << "an inner point is only a control point";
    EXPECT_GT(alphaAt(image, {300, 100}), 0.5) << "the last point";
}

TEST(BrushShapes, ALonePointIsARingOfDiameterFourPlusTheWidth) {
    for (const double width : {2.0, 6.0}) {
        SCOPED_TRACE(width);
        const QImage image = renderItem(
            new BrushAnnotationView(strokeThrough({{100, 100}}, width), false, {}), {200, 200});
        const QRect drawn = alphaBounds(image, 127);
        EXPECT_NEAR(drawn.width(), 4 + width, 1);
        EXPECT_NEAR(drawn.center().x(), 100, 1);
        EXPECT_EQ(alphaAt(image, {100, 100}) > 0.5, width >= 4) << "closed from width 4";
    }
}

TEST(BrushShapes, TheHitAreaIsDiscsAndBandsAtLeastTwentyWide) {
    const std::vector<QPointF> points = {{100, 100}, {100, 100}, {200, 100}};
    struct Case {
        QPointF at;
        bool hits;
    };
    const std::vector<Case> cases = {{{150, 109}, true},
                                     {{150, 111}, false},
                                     {{91, 100}, true},
                                     {{89, 100}, false},
                                     {{207, 104}, true}};
    const QPainterPath area = BrushHitTestShape{points, 20}.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        EXPECT_EQ(area.contains(c.at), c.hits);
    }
    EXPECT_TRUE((BrushHitTestShape{{}, 20}.path().isEmpty()));
    const BrushAnnotationView view(strokeThrough(points, 15), false, {});
    EXPECT_TRUE(view.contains(QPointF(150, 112))) << "15 wide: a band of 25";
}

// A highlighter multiplies: over white it shows its colour, over black it leaves black, which
// covering at 40 % would lighten.
TEST(BrushAnnotationView, AHighlighterDarkensWhatLiesBelowIt) {
    QGraphicsScene scene(0, 0, 200, 100);
    scene.addRect(0, 0, 100, 100, Qt::NoPen, Qt::white);
    scene.addRect(100, 0, 100, 100, Qt::NoPen, Qt::black);
    const CodableColor yellow{1, 1, 0, 1};
    scene.addItem(
        new BrushAnnotationView(strokeThrough({{10, 50}, {190, 50}}, 20, true, yellow), false, {}));
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    const QRgb overWhite = image.pixel(50, 50);
    EXPECT_EQ(qRed(overWhite), 255);
    EXPECT_NEAR(qBlue(overWhite), 255 * 0.6, 2) << "white times yellow at 0.4";
    EXPECT_EQ(image.pixel(150, 50), qRgb(0, 0, 0)) << "black stays black";
}

TEST(BrushAnnotationView, TheSelectionOutlineStandsFourOutsideThePoints) {
    const BrushAnnotationView none(strokeThrough({}, 4), true, {});
    EXPECT_EQ(none.selectionOutline(), QRectF(-4, -4, 8, 8));
    const BrushAnnotationView stroke(strokeThrough({{10, 20}, {50, 30}}, 4), true, {});
    EXPECT_EQ(stroke.selectionOutline(), QRectF(6, 16, 48, 18));
}

// The view keeps its hit area and bounds between repaints: a rebuild with the stroke moved
// must leave neither at the old place.
TEST(BrushAnnotationView, ARebuiltStrokeIsHitAndBoundedWhereItNowLies) {
    BrushAnnotationView view(strokeThrough({{10, 20}, {50, 20}}, 4), false, {});
    ASSERT_TRUE(view.contains(QPointF(30, 20)));
    ASSERT_TRUE(view.boundingRect().contains(QPointF(30, 20)));
    view.rebuild(strokeThrough({{10, 80}, {50, 80}}, 4), false, {});
    EXPECT_TRUE(view.contains(QPointF(30, 80)));
    EXPECT_FALSE(view.contains(QPointF(30, 20)));
    EXPECT_TRUE(view.boundingRect().contains(QPointF(30, 80)));
    EXPECT_FALSE(view.boundingRect().contains(QPointF(30, 20)));
}

TEST(BrushDrawingPreview, ShowsTheStrokeAtFourFifths) {
    const QImage image = renderItem(
        new BrushDrawingPreview({{50, 50}, {150, 50}}, QColor(255, 0, 0), 10, false), {200, 100});
    EXPECT_NEAR(alphaAt(image, {100, 50}), 0.8, test::oneStep);
}

TEST(MeasurementShapes, TheLabelRoundsHalvesToEvenTheAccessibleCountAwayFromZero) {
    struct Case {
        double length;
        const char* text;
        const char* spoken;
    };
    const std::vector<Case> cases = {{2.5, "2 px", "Measurement 3 pixels"},
                                     {3.5, "4 px", "Measurement 4 pixels"},
                                     {1234.4, "1234 px", "Measurement 1234 pixels"},
                                     {0, "0 px", "Measurement 0 pixels"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const MeasurementAnnotationView view(rulerFrom({10, 10}, {10 + c.length, 10}), false, {});
        EXPECT_EQ(view.lengthText(), QString::fromLatin1(c.text));
        EXPECT_EQ(view.accessibilityLabel(), QString::fromLatin1(c.spoken));
    }
    EXPECT_EQ(MeasurementAnnotationView::accessibilityIdentifier(),
              QStringLiteral("annotation.measurement"));
}

TEST(MeasurementShapes, CapsCrossEachEndTwelveLongAndVanishWithoutADirection) {
    const QPainterPath caps = MeasurementEndCapsShape{{0, 0}, {100, 0}}.path();
    EXPECT_EQ(caps.boundingRect(), QRectF(0, -6, 100, 12));
    EXPECT_TRUE((MeasurementEndCapsShape{{5, 5}, {5, 5}}.path().isEmpty()));
    const MeasurementAnnotationView dot(rulerFrom({100, 100}, {100, 100}), false, {});
    EXPECT_EQ(dot.labelRect().center(), QPointF(100, 84)) << "16 above the point";
    EXPECT_TRUE(dot.contains(QPointF(100, 109)));
    EXPECT_FALSE(dot.contains(QPointF(100, 84))) << "the label is not part of the hit area";
}

TEST_F(LineViewTest, AMeasurementHandleMovesOnlyItsEnd) {
    place(rulerFrom({100, 100}, {300, 100}), true);
    drag({100, 100}, {120, 140});
    const auto ruler = stored<MeasurementAnnotation>(test::placedId(3));
    EXPECT_EQ(ruler.startPoint, QPointF(120, 140));
    EXPECT_EQ(ruler.endPoint, QPointF(300, 100));
    EXPECT_EQ(ruler.strokeWidth, 2);
    EXPECT_EQ(ruler.color, test::ink);
}

TEST_F(LineViewTest, AClickOnAHandleReportsStartOneUnchangedUpdateAndEnd) {
    const MeasurementAnnotation ruler = rulerFrom({100, 100}, {300, 100});
    std::vector<std::string> calls;
    AnnotationViewClosures<MeasurementAnnotation> closures;
    closures.onUpdate = [&](const MeasurementAnnotation& value) {
        calls.push_back(value == ruler ? "unchanged update" : "changed update");
    };
    closures.onResizeStart = [&] { calls.push_back("start"); };
    closures.onResizeEnd = [&] { calls.push_back("end"); };
    closures.onSelect = [&] { calls.push_back("select"); };
    scene.addItem(new MeasurementAnnotationView(ruler, true, closures));
    click({300, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "unchanged update", "end"}));
    calls.clear();
    click({200, 105});
    EXPECT_EQ(calls, (std::vector<std::string>{"select"})) << "the band selects";
}

TEST(MeasurementDrawingPreview, LineAndCapsFadeToFourFifthsAsOne) {
    const QImage image = renderItem(
        new MeasurementDrawingPreview({50, 50}, {150, 50}, QColor(255, 0, 0), 4), {200, 100});
    EXPECT_NEAR(alphaAt(image, {50, 45}), 0.8, test::oneStep) << "a cap over the line's end";
    EXPECT_NEAR(alphaAt(image, {52, 50}), 0.8, test::oneStep);
}

} // namespace
} // namespace lumadex
