// A stroke drawn from its kept pixels against the same stroke stroked directly: over coloured
// content, normal and highlighter, at pixel ratios 1 and 2, zoomed, turned and offset by parts
// of a pixel; and placed views on screen (strokes, shapes, arrows, text boxes, markers), whose
// kept pixels must look as painted and follow every rebuild, zoom and turn.
#include "PixelDifference.h"

#include "editor/annotation-editing/DrawingConstraintService.h"
#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/BrushShapes.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"
#include "editor/annotation-views/StrokePixelCache.h"
#include "editor/annotation-views/TextAnnotationView.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

constexpr QSize kTarget(160, 120); // device-independent pixels

// Four coloured quarters with a grey band: a highlighter multiplies with each differently.
QImage colouredContent(double ratio) {
    QImage image(kTarget * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    const int w = kTarget.width() / 2;
    const int h = kTarget.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(40, 120, 220));
    painter.fillRect(w, 0, w, h, QColor(250, 250, 250));
    painter.fillRect(0, h, w, h, QColor(230, 60, 40));
    painter.fillRect(w, h, w, h, QColor(20, 20, 20));
    painter.fillRect(QRectF(0, h - 8, 2 * w, 16), QColor(128, 128, 128, 160));
    return image;
}

// A wavy stroke across the four quarters.
std::vector<QPointF> wave() {
    std::vector<QPointF> points;
    for (int i = 0; i <= 120; ++i) {
        points.emplace_back(10 + i * 1.1, 55 + 30 * std::sin(i * 0.09));
    }
    return points;
}

int changedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            changed += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return changed;
}

struct Placement {
    QTransform world;
    QRectF visible; // device-independent pixels
};

QImage strokedDirectly(const BrushStrokePath& stroke, double ratio, const QTransform& world) {
    QImage image = colouredContent(ratio);
    QPainter painter(&image);
    painter.setWorldTransform(world);
    stroke.paint(painter);
    return image;
}

QImage drawnFromCache(StrokePixelCache& cache, const BrushStrokePath& stroke, double ratio,
                      const Placement& placement) {
    QImage image = colouredContent(ratio);
    QPainter painter(&image);
    painter.setWorldTransform(placement.world);
    cache.paint(painter, stroke, stroke.paintedBounds(), placement.visible);
    return image;
}

TEST(StrokePixelCache, KeptPixelsLookLikeTheStrokeForEveryBlendRatioAndPlacement) {
    const QRectF all(QPointF(0, 0), kTarget);
    const QTransform zoomed = QTransform::fromTranslate(-20.37, -11.6).scale(1.73, 1.73);
    const QTransform turned = QTransform::fromTranslate(80.25, -20.5).rotate(33).scale(0.8, 0.8);
    struct Case {
        const char* name;
        bool isHighlighter;
        double ratio;
        // The cache paints at the first placement, then twice at the second (making its pixels
        // anew or not, then from what it kept): each must look like the direct stroke.
        Placement first;
        Placement second;
    };
    const std::vector<Case> cases = {
        {"normal, ratio 1, zoomed", false, 1, {zoomed, all}, {zoomed, all}},
        {"highlighter, ratio 1, zoomed", true, 1, {zoomed, all}, {zoomed, all}},
        {"normal, ratio 2, zoomed", false, 2, {zoomed, all}, {zoomed, all}},
        {"highlighter, ratio 2, zoomed", true, 2, {zoomed, all}, {zoomed, all}},
        {"highlighter, ratio 2, turned", true, 2, {turned, all}, {turned, all}},
        {"highlighter, zoom changed", true, 1, {QTransform(), all}, {zoomed, all}},
        {"normal, moved by part of a pixel",
         false,
         2,
         {QTransform::fromTranslate(3, 2), all},
         {QTransform::fromTranslate(3.5, 2.25), all}},
        {"highlighter, panned into view",
         true,
         1,
         {QTransform(), QRectF(0, 0, 40, 120)},
         {QTransform(), all}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QPointF> points = wave();
        const BrushStrokePath stroke{points, 9, QColor(255, 220, 0), c.isHighlighter};
        StrokePixelCache cache;
        drawnFromCache(cache, stroke, c.ratio, c.first);
        const QImage expected = strokedDirectly(stroke, c.ratio, c.second.world);
        ASSERT_GT(changedPixels(expected, colouredContent(c.ratio)), 500) << "the stroke shows";
        EXPECT_LE(test::largestChannelDifference(drawnFromCache(cache, stroke, c.ratio, c.second),
                                                 expected),
                  2);
        EXPECT_LE(test::largestChannelDifference(drawnFromCache(cache, stroke, c.ratio, c.second),
                                                 expected),
                  2)
            << "from the kept pixels";
    }
}

// A repaint of part of the target (a guide's strip passing over the stroke) copies only that
// part in, at the place the whole stroke puts it.
TEST(StrokePixelCache, OnlyTheExposedPartIsCopiedIn) {
    const std::vector<QPointF> points = wave();
    const BrushStrokePath stroke{points, 9, QColor(255, 220, 0), true};
    const QTransform zoomed = QTransform::fromTranslate(-20.37, -11.6).scale(1.73, 1.73);
    const QRectF all(QPointF(0, 0), kTarget);
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        StrokePixelCache cache;
        drawnFromCache(cache, stroke, ratio, {zoomed, all}); // the pixels are kept
        // A strip across the stroke, in its coordinates; on the device its edges fall inside
        // pixels, which are copied whole.
        const QRectF strip(0, 40.1, 200, 1.8);
        QImage image = colouredContent(ratio);
        {
            QPainter painter(&image);
            painter.setWorldTransform(zoomed);
            cache.paint(painter, stroke, stroke.paintedBounds(), all, strip);
        }
        const QRect rows =
            (zoomed * QTransform::fromScale(ratio, ratio)).mapRect(strip).toAlignedRect() &
            image.rect();
        ASSERT_EQ(rows.width(), image.width()) << "the strip crosses the whole target";
        // The background everywhere, the stroke within the strip's rows.
        const QImage whole = strokedDirectly(stroke, ratio, zoomed);
        QImage expected = colouredContent(ratio);
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            std::memcpy(expected.scanLine(y), whole.constScanLine(y),
                        static_cast<std::size_t>(expected.bytesPerLine()));
        }
        const int inStrip = changedPixels(expected, colouredContent(ratio));
        EXPECT_LE(test::largestChannelDifference(image, expected), 2);
        EXPECT_GT(inStrip, 20) << "the stroke crosses the strip";
    }
}

TEST(StrokePixelCache, AStrokePastTheBudgetIsStrokedAsItIsAndClearingGivesTheBytesBack) {
    const qsizetype before = StrokePixelCache::bytesInUse();
    const std::vector<QPointF> points = wave();
    const BrushStrokePath stroke{points, 9, QColor(255, 220, 0), true};
    StrokePixelCache kept;
    drawnFromCache(kept, stroke, 1, {QTransform(), QRectF(QPointF(0, 0), kTarget)});
    EXPECT_GT(StrokePixelCache::bytesInUse(), before);
    // Zoomed 90 times in a target said to be 20,000 pixels square, the stroke's pixels would
    // take far more than the budget: none are kept, and it looks as stroked.
    const QTransform zoomed =
        QTransform::fromScale(90, 90) * QTransform::fromTranslate(-900, -4000);
    const Placement huge{zoomed, QRectF(0, 0, 20000, 20000)};
    const qsizetype keptBytes = StrokePixelCache::bytesInUse();
    StrokePixelCache big;
    EXPECT_EQ(test::largestChannelDifference(drawnFromCache(big, stroke, 1, huge),
                                             strokedDirectly(stroke, 1, zoomed)),
              0);
    EXPECT_EQ(StrokePixelCache::bytesInUse(), keptBytes);
    kept.clear();
    EXPECT_EQ(StrokePixelCache::bytesInUse(), before);
}

// On screen (a real view passes its viewport) views draw from kept pixels: a highlighter
// must still multiply, and a rebuilt view must show where it now lies, not where it was.
class PlacedViewOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.setSceneRect(0, 0, 600, 400);
        scene.addRect(0, 0, 300, 400, Qt::NoPen, QColor(40, 120, 220));
        scene.addRect(300, 0, 300, 400, Qt::NoPen, Qt::white);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setRenderHints(QPainter::Antialiasing);
        view.resize(500, 400);
        view.setTransform(QTransform::fromScale(1.3, 1.3));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QImage onScreen() {
        return view.viewport()->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }
    // The scene rendered off screen, where every stroke is stroked.
    QImage stroked() {
        const QSize size = view.viewport()->size();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(view.viewportTransform());
        const QRectF all(QPointF(0, 0), size);
        scene.render(&painter, all, all);
        return image;
    }

    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

TEST_F(PlacedViewOnScreenTest, AKeptHighlighterMultipliesAndFollowsItsRebuilds) {
    BrushAnnotation stroke;
    stroke.id = QUuid::fromString(QStringLiteral("7D0C5A10-3B2E-4F6A-9C1D-000000000001"));
    stroke.color = CodableColor{1, 0.85, 0, 1};
    stroke.strokeWidth = 12;
    stroke.isHighlighter = true;
    stroke.points = {{100, 100}, {200, 130}, {320, 100}, {360, 150}};
    auto* placed = new BrushAnnotationView(stroke, false, {});
    scene.addItem(placed);
    const QPoint onStroke = view.mapFromScene(QPointF(100, 100));
    const QPoint newPlace = view.mapFromScene(QPointF(100, 260));
    ASSERT_EQ(onScreen().size(), stroked().size());
    const QImage first = onScreen();
    EXPECT_LE(test::largestChannelDifference(first, stroked()), 2);
    // Over blue a yellow highlighter keeps the blue's dark red channel dark: it multiplies.
    EXPECT_LT(qRed(first.pixel(onStroke)), 60);
    EXPECT_LE(test::largestChannelDifference(onScreen(), stroked()), 2) << "from the kept pixels";

    stroke.points = {{100, 260}, {200, 290}, {320, 260}, {360, 300}};
    placed->rebuild(stroke, false, {});
    const QImage moved = onScreen();
    EXPECT_LE(test::largestChannelDifference(moved, stroked()), 2);
    EXPECT_EQ(moved.pixel(onStroke), first.pixel(view.mapFromScene(QPointF(60, 60))))
        << "nothing left at the old place";
    EXPECT_NE(moved.pixel(newPlace), first.pixel(newPlace)) << "shown at the new place";
}

RectangleAnnotation turnedFilledBox(double left) {
    RectangleAnnotation box;
    box.id = QUuid::fromString(QStringLiteral("7D0C5A10-3B2E-4F6A-9C1D-000000000002"));
    box.bounds = QRectF(left, 60, 130, 70);
    box.color = CodableColor{0.9, 0.2, 0.3, 1};
    box.strokeWidth = 5;
    box.fillMode = FillMode::both;
    box.cornerRadius = 9;
    box.rotation = 17;
    return box;
}

TEST_F(PlacedViewOnScreenTest, KeptViewsLookAsPaintedThroughZoomTurnSelectionAndRebuilds) {
    using Make = std::function<QGraphicsItem*()>; // a new view, unselected
    const std::vector<std::pair<const char*, Make>> kinds = {
        {"turned filled rectangle",
         [] {
             return new RectangleAnnotationView(turnedFilledBox(230), false, {}, 10, 5,
                                                DrawingConstraintService::shared());
         }},
        {"circle",
         [] {
             CircleAnnotation circle;
             circle.center = {290, 110};
             circle.radius = 55.3;
             circle.color = CodableColor{0.1, 0.7, 0.2, 1};
             circle.strokeWidth = 7;
             circle.fillMode = FillMode::fill;
             return new CircleAnnotationView(circle, false, {}, 10, 5,
                                             DrawingConstraintService::shared());
         }},
        {"arrow",
         [] {
             ArrowAnnotation arrow;
             arrow.startPoint = {240.4, 60.2};
             arrow.endPoint = {350.7, 170.1};
             arrow.color = CodableColor{0.2, 0.2, 0.9, 1};
             arrow.strokeWidth = 6;
             return new ArrowAnnotationView(arrow, false, {}, 10);
         }},
        {"text box",
         [] {
             TextAnnotation text;
             text.bounds = QRectF(230.5, 70.25, 150, 60);
             text.text = QStringLiteral("Kept pixels, turned");
             text.color = CodableColor{0.95, 0.5, 0.1, 1};
             text.fontSize = 19;
             text.rotation = 12;
             return new TextAnnotationView(text, false, {}, {}, 10, 400);
         }},
        {"marker",
         [] {
             NumberAnnotation marker;
             marker.center = {300.3, 120.6};
             marker.number = 7;
             marker.color = CodableColor{0.6, 0.1, 0.8, 1};
             marker.size = 40;
             return new NumberAnnotationView(marker, false, {}, {}, {}, 10);
         }},
    };
    const std::vector<std::pair<const char*, QTransform>> placements = {
        {"zoomed", QTransform::fromScale(1.3, 1.3)},
        {"zoomed out", QTransform::fromScale(0.62, 0.62)},
        {"turned", QTransform().rotate(90).scale(0.8, 0.8)},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        QGraphicsItem* placed = make();
        scene.addItem(placed);
        ASSERT_GT(changedPixels(stroked(),
                                [&] {
                                    placed->hide();
                                    const QImage without = stroked();
                                    placed->show();
                                    return without;
                                }()),
                  300)
            << "the view shows";
        for (const auto& [name, transform] : placements) {
            SCOPED_TRACE(name);
            view.setTransform(transform);
            EXPECT_LE(test::largestChannelDifference(onScreen(), stroked()), 2);
            EXPECT_LE(test::largestChannelDifference(onScreen(), stroked()), 2)
                << "from the kept pixels";
        }
        delete placed;
    }
}

TEST_F(PlacedViewOnScreenTest, AKeptViewFollowsItsSelectionAndMoves) {
    auto* placed = new RectangleAnnotationView(turnedFilledBox(230), false, {}, 10, 5,
                                               DrawingConstraintService::shared());
    scene.addItem(placed);
    const QImage first = onScreen();
    EXPECT_LE(test::largestChannelDifference(first, stroked()), 2);
    placed->rebuild(turnedFilledBox(230), true, {});
    const QImage selected = onScreen();
    EXPECT_GT(changedPixels(selected, first), 100) << "the selection outline shows";
    EXPECT_LE(test::largestChannelDifference(selected, stroked()), 2);
    placed->rebuild(turnedFilledBox(400), false, {});
    EXPECT_LE(test::largestChannelDifference(onScreen(), stroked()), 2) << "moved, unselected";
    const QPoint oldPlace = view.mapFromScene(QPointF(295, 95));
    EXPECT_NE(onScreen().pixel(oldPlace), first.pixel(oldPlace)) << "nothing left at the old place";
}

} // namespace
} // namespace lumadex
