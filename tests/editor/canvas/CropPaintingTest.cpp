// The crop overlay's drawing read back from a scene rendered into an image: the dimming, the
// thirds grid of the frame and the look of a handle.
#include "editor/canvas/CropDimmingOverlay.h"
#include "editor/canvas/CropFrameView.h"
#include "editor/canvas/CropHandleView.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The scene's (0, 0, size) drawn over a solid background, at one pixel per point.
QImage rendered(QGraphicsScene& scene, QSize size, QColor background) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

// The dimming alone over white.
QImage dimmed(const QRectF& imageRect, const QRectF& cropRect, QSize size) {
    QGraphicsScene scene;
    auto* dimming = new CropDimmingOverlay;
    scene.addItem(dimming);
    dimming->setRects(imageRect, cropRect);
    return rendered(scene, size, Qt::white);
}

int grey(const QImage& image, int x, int y) {
    return qRed(image.pixel(x, y));
}

TEST(CropDimming, DarkensOnlyTheImageOutsideTheCrop) {
    // The crop reaches past the image on the right: only the overlap is cleared.
    const QImage image =
        dimmed(QRectF(20, 20, 200, 100), QRectF(120, 40, 200, 40), QSize(340, 140));

    EXPECT_NEAR(grey(image, 60, 60), qRound(255 * 0.58), 2); // image outside the crop
    EXPECT_NEAR(grey(image, 170, 100), qRound(255 * 0.58), 2);
    EXPECT_EQ(grey(image, 170, 60), 255); // inside the crop
    EXPECT_EQ(grey(image, 260, 60), 255); // crop beyond the image
    EXPECT_EQ(grey(image, 10, 60), 255);  // canvas beside the image
    EXPECT_EQ(grey(image, 100, 130), 255);
}

TEST(CropDimming, AnEmptyImageRectangleDrawsNothing) {
    const QImage image = dimmed(QRectF(20, 20, 0, 100), QRectF(0, 0, 50, 50), QSize(100, 140));
    for (int x = 0; x < 100; x += 3) {
        ASSERT_EQ(grey(image, x, 60), 255) << x;
    }
}

TEST(CropFrame, ThirdsGridFollowsTheFrameSize) {
    QGraphicsScene scene;
    auto* frame = new CropFrameView;
    scene.addItem(frame);
    frame->setPos(10, 10);
    frame->setFrameSize(QSizeF(300, 150));
    const QImage image = rendered(scene, QSize(320, 170), Qt::black);

    const int gridGrey = qRound(255 * 0.45);
    // Vertical lines at x 100 and 200, horizontal at y 50 and 100 of the frame.
    for (const QPoint line : {QPoint(110, 40), QPoint(210, 40), QPoint(40, 60), QPoint(40, 110)}) {
        EXPECT_NEAR(grey(image, line.x(), line.y()), gridGrey, 3) << line.x() << "," << line.y();
    }
    EXPECT_EQ(grey(image, 60, 40), 0);    // between the lines
    EXPECT_EQ(grey(image, 160, 10), 255); // the white outline
    // Every press inside the frame starts a move: its shape is the whole rectangle.
    EXPECT_TRUE(frame->contains(QPointF(60, 40)));
    EXPECT_FALSE(frame->contains(QPointF(301, 40)));
}

TEST(CropHandleLook, TakesTwentyEightPointsAndDrawsTwentyAndFourteen) {
    QGraphicsScene scene;
    auto* handle = new CropHandleView(14);
    scene.addItem(handle);
    handle->setPos(50, 50);
    EXPECT_EQ(handle->boundingRect(), QRectF(-14, -14, 28, 28));
    EXPECT_TRUE(handle->contains(QPointF(13, -13)));
    const QImage image = rendered(scene, QSize(100, 100), Qt::white);

    EXPECT_EQ(grey(image, 50, 50), 255);                         // the white square
    EXPECT_NEAR(grey(image, 50 + 8, 50), qRound(255 * 0.65), 3); // the dark rim, 7..10 out
    EXPECT_NEAR(grey(image, 50, 50 - 9), qRound(255 * 0.65), 3);
    EXPECT_EQ(grey(image, 50 + 12, 50), 255); // beyond the backing
}

} // namespace
} // namespace lumadex
