// The overlay annotation canvas rendered into an image: blur regions under everything else,
// the simplified arrow heads, badges, strokes and measurement labels, and a drag that draws
// through the real annotation view model.
#include "RenderProbe.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/OverlayAnnotationCanvas.h"
#include "editor/annotation-views/OverlayAnnotationPainting.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

constexpr CodableColor blueInk{0, 0, 1, 1};

// Alternating black and white columns: blurring turns them grey, so a blurred pixel is told
// from an untouched one by its value.
QImage stripes(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

QImage clearPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

class OverlayCanvasTest : public ::testing::Test {
protected:
    std::unique_ptr<AnnotationViewModel> model =
        std::make_unique<AnnotationViewModel>(new AnnotationHistoryService(nullptr));

    QImage render(std::vector<AnyAnnotation> annotations, const QImage& picture) {
        model->replaceAllAnnotations(std::move(annotations));
        OverlayAnnotationCanvas canvas(picture, QSizeF(picture.size()), *model);
        return canvas.rendered();
    }
};

TEST_F(OverlayCanvasTest, ABlurRegionIsBlurredInsideItsBoundsUnderALaterArrow) {
    BlurAnnotation blur;
    blur.id = QUuid::createUuid();
    blur.bounds = QRectF(10, 10, 100, 50);
    ArrowAnnotation arrow;
    arrow.id = QUuid::createUuid();
    arrow.startPoint = {0, 30};
    arrow.endPoint = {150, 30};
    arrow.color = blueInk;
    arrow.strokeWidth = 4;
    // The blur comes later in the list, yet lies under the arrow.
    const QImage image = render({arrow, blur}, stripes({200, 100}));

    const QRgb inside = image.pixel(60, 50);
    EXPECT_NEAR(qRed(inside), 128, 30) << "stripes blurred to grey";
    EXPECT_NEAR(qRed(image.pixel(61, 50)), qRed(inside), 10);
    EXPECT_EQ(image.pixel(150, 80), qRgb(0, 0, 0)) << "outside: the picture as it is";
    EXPECT_EQ(image.pixel(151, 80), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 70), qRgb(0, 0, 0)) << "below the region";
    EXPECT_EQ(image.pixel(60, 30), qRgb(0, 0, 255)) << "the arrow on top of the blur";
}

TEST_F(OverlayCanvasTest, ArrowHeadsAreThreeWidthsLongAndNeverShorterThanTwelve) {
    struct Case {
        double width;
        double length;
    };
    for (const Case& c : std::vector<Case>{{2, 12}, {4, 12}, {8, 24}}) {
        SCOPED_TRACE(c.width);
        const QPointF end(100, 50);
        const auto [left, right] = overlayArrowHead({0, 50}, end, c.width);
        EXPECT_NEAR(std::hypot(left.x() - end.x(), left.y() - end.y()), c.length, 1e-9);
        EXPECT_NEAR(std::hypot(right.x() - end.x(), right.y() - end.y()), c.length, 1e-9);
        // ±π/7 from the shaft, behind the tip.
        EXPECT_NEAR(std::atan2(std::abs(left.y() - 50), end.x() - left.x()), std::numbers::pi / 7,
                    1e-9);
        EXPECT_NEAR(left.y() + right.y(), 100, 1e-9);
    }
}

TEST_F(OverlayCanvasTest, MarkersBecomeBadgesOfAtLeastTwentyTwoPoints) {
    struct Case {
        double size;
        int diameter;
    };
    for (const Case& c : std::vector<Case>{{16, 22}, {40, 40}}) {
        SCOPED_TRACE(c.size);
        NumberAnnotation badge;
        badge.id = QUuid::createUuid();
        badge.center = {50, 50};
        badge.number = 8;
        badge.color = blueInk;
        badge.size = c.size;
        const QImage image = render({badge}, clearPicture({100, 100}));
        const QRect drawn = test::alphaBounds(image, 128);
        EXPECT_NEAR(drawn.width(), c.diameter, 1);
        EXPECT_NEAR(drawn.height(), c.diameter, 1);
        EXPECT_EQ(drawn.center(), QPoint(50, 50) - QPoint(1, 1) * (c.diameter % 2 == 0 ? 1 : 0));
    }
}

TEST_F(OverlayCanvasTest, AStrokeNeedsTwoPointsAndEmptyTextShowsNothing) {
    BrushAnnotation dot;
    dot.id = QUuid::createUuid();
    dot.points = {{30, 30}};
    dot.color = blueInk;
    dot.strokeWidth = 6;
    TextAnnotation empty;
    empty.id = QUuid::createUuid();
    empty.bounds = QRectF(10, 60, 100, 30);
    empty.color = blueInk;
    EXPECT_TRUE(test::alphaBounds(render({dot, empty}, clearPicture({120, 100}))).isEmpty());

    dot.points.push_back({80, 30});
    const QRect drawn = test::alphaBounds(render({dot}, clearPicture({120, 100})), 128);
    EXPECT_NEAR(drawn.left(), 27, 1) << "round caps reach past the ends";
    EXPECT_NEAR(drawn.right(), 82, 1);
}

TEST_F(OverlayCanvasTest, AMeasurementIsLabelledWithItsRoundedLengthAboveItsMiddle) {
    MeasurementAnnotation ruler;
    ruler.id = QUuid::createUuid();
    ruler.startPoint = {0, 0};
    ruler.endPoint = {30, 40};
    ruler.color = blueInk;
    ruler.strokeWidth = 2;
    EXPECT_EQ(overlayMeasurementLabelCenter(ruler.startPoint, ruler.endPoint), QPointF(15, 6));
    ruler.startPoint = {50, 100};
    ruler.endPoint = {150, 100};
    const QImage image = render({ruler}, clearPicture({200, 140}));
    // The label's glyphs sit about 14 above the line, centred on its middle.
    QRect label;
    for (int y = 70; y < 96; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                label |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(label.isEmpty());
    EXPECT_NEAR(label.center().x(), 100, 2);
    EXPECT_NEAR(label.center().y(), 86, 3);
}

TEST_F(OverlayCanvasTest, ADragDrawsThroughTheModelAndOnlyMovesTheEndWhileAlreadyDrawing) {
    model->selectTool(AnnotationTool::rectangle);
    OverlayAnnotationCanvas canvas(stripes({300, 200}), QSizeF(300, 200), *model);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));

    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(&canvas, QPoint(120, 80));
    EXPECT_EQ(model->drawingStartPoint(), QPointF(20, 20));
    EXPECT_EQ(model->drawingEndPoint(), QPointF(120, 80));
    // The rectangle in progress is outlined in the tool's colour.
    const QImage during = canvas.rendered();
    EXPECT_EQ(during.pixel(70, 20), model->toolSettings().color.color().rgb());
    EXPECT_EQ(during.pixel(70, 50), stripes({300, 200}).pixel(70, 50)) << "not filled";
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(120, 80));
    ASSERT_EQ(model->annotations().size(), 1u);
    EXPECT_EQ(model->annotations()[0].as<RectangleAnnotation>()->bounds, QRectF(20, 20, 100, 60));
    EXPECT_FALSE(model->isDrawing());

    model->startDrawing({10, 10});
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseMove(&canvas, QPoint(210, 160));
    EXPECT_EQ(model->drawingStartPoint(), QPointF(10, 10)) << "no new drawing";
    EXPECT_EQ(model->drawingEndPoint(), QPointF(210, 160));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(210, 160));
}

TEST_F(OverlayCanvasTest, ACircleInProgressIsTheEllipseInItsRectangle) {
    model->selectTool(AnnotationTool::circle);
    model->startDrawing({0, 0});
    model->continueDrawing({100, 40});
    OverlayAnnotationCanvas canvas(clearPicture({120, 60}), QSizeF(120, 60), *model);
    const QRect drawn = test::alphaBounds(canvas.rendered(), 128);
    EXPECT_NEAR(drawn.width(), 100, 3);
    EXPECT_NEAR(drawn.height(), 40, 3);

    model->resetDrawingState();
    model->selectTool(AnnotationTool::text);
    model->startDrawing({0, 0});
    model->continueDrawing({100, 40});
    EXPECT_TRUE(test::alphaBounds(canvas.rendered()).isEmpty()) << "text shows nothing";
}

} // namespace
} // namespace lumadex
