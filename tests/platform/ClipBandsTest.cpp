// Painting band by band under a clip of many strips (as a drag step's dirty region is) gives
// exactly the pixels of one call under the whole clip, and never waits for Qt's thread pool.
#include "platform/ClipBands.h"

#include "PixelDifference.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace lumadex {
namespace {

QImage translucentGradient(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x * 7 + y * 3) % 256;
            image.setPixel(x, y, qRgba(alpha * (y % 5) / 4, alpha / 2, alpha, alpha));
        }
    }
    return image;
}

QRegion strips(QSize size) {
    QRegion region;
    for (int y = 0; y < size.height(); y += 9) {
        region += QRect(0, y, size.width(), 4);
        region += QRect(y % 50, 0, 3, size.height());
    }
    return region;
}

// A canvas painted under a clip of strips, at a pixel ratio and with a world transform.
QImage canvasWith(double ratio, const QTransform& world,
                  const std::function<void(QPainter&)>& draw) {
    QImage canvas(QSize(160, 220) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(40, 90, 200));
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRegion(strips(QSize(160, 220)));
    painter.setWorldTransform(world);
    draw(painter);
    return canvas;
}

TEST(ClipBands, ImageCopiesGiveThePixelsOfOneDrawImageCall) {
    for (const int height : {1, 63, 64, 65, 200}) {
        const QImage image = translucentGradient(QSize(120, height));
        for (const QPoint at : {QPoint(0, 0), QPoint(13, 7), QPoint(-5, 30)}) {
            const auto whole = [&](QPainter& p) {
                p.setWorldTransform(QTransform());
                p.drawImage(at, image);
            };
            const auto bands = [&](QPainter& p) { drawImageInClipBands(p, at, image); };
            EXPECT_EQ(canvasWith(1, {}, bands), canvasWith(1, {}, whole))
                << "height " << height << " at " << at.x() << "," << at.y();
            // At ratio 2 and under a translation the copy still lands on device pixels.
            const QTransform moved = QTransform::fromTranslate(3.5, -2);
            const auto wholeOnDevice = [&](QPainter& p) {
                p.setWorldTransform(QTransform::fromScale(0.5, 0.5));
                p.drawImage(at, image);
            };
            EXPECT_EQ(canvasWith(2, moved, bands), canvasWith(2, {}, wholeOnDevice))
                << "ratio 2, height " << height << " at " << at.x() << "," << at.y();
        }
    }
}

// Drawn with the canvas's render hints (antialiased, smooth images).
TEST(ClipBands, AnyDrawingGivesThePixelsOfOneCall) {
    const QImage image = translucentGradient(QSize(70, 90));
    const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> drawings{
        {"fill",
         [](QPainter& p) { p.fillRect(QRectF(4.5, 3.25, 150, 210), QColor(9, 200, 30, 140)); }},
        {"scaled image", [&](QPainter& p) { p.drawImage(QRectF(2, 5, 151, 207), image); }},
        {"ellipse",
         [](QPainter& p) {
             p.setBrush(QColor(250, 20, 90, 200));
             p.drawEllipse(QRectF(10, 10, 120, 190));
         }},
    };
    const std::vector<std::pair<double, QTransform>> placements{
        {1, {}},
        {2, QTransform::fromTranslate(-6, 11)},
        {1, QTransform().translate(80, 110).rotate(17).translate(-80, -110)}};
    for (const auto& [name, draw] : drawings) {
        for (const auto& [ratio, world] : placements) {
            const QImage whole = canvasWith(ratio, world, draw);
            const QImage bands = canvasWith(ratio, world, [&](QPainter& p) {
                const QRect everywhere(0, 0, 1000, 1000);
                paintInClipBands(p, everywhere, [&] { draw(p); });
            });
            // Turned off the device's axes, Qt rasterises an edge a little differently under
            // a rectangle than under a region: within a level or two.
            EXPECT_LE(test::largestChannelDifference(bands, whole), world.isRotating() ? 2 : 0)
                << name << " at ratio " << ratio << ", turned " << world.isRotating();
        }
    }
}

TEST(ClipBands, PaintingUnderManyStripsNeverWaitsForThePool) {
    // Every thread of the global pool is held until the painting is done (or five seconds pass).
    // Painting that handed spans to the pool would wait for them, and find them released only
    // after the tasks gave up.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore release;
    std::atomic<int> gaveUp{0};
    for (int i = 0; i < threads; ++i) {
        pool->start([&] {
            if (!release.tryAcquire(1, 5000)) {
                ++gaveUp;
            }
        });
    }
    const QImage image = translucentGradient(QSize(150, 210));
    canvasWith(1, {}, [&](QPainter& p) {
        drawImageInClipBands(p, QPoint(3, 4), image);
        paintInClipBands(p, QRect(0, 0, 160, 220),
                         [&] { p.drawImage(QRectF(0, 0, 157, 219), image); });
        paintInClipBands(p, QRect(0, 0, 160, 220),
                         [&] { p.fillRect(QRectF(0, 0, 160, 220), QColor(1, 2, 3, 100)); });
    });
    EXPECT_EQ(gaveUp.load(), 0);
    release.release(threads);
    pool->waitForDone();
}

} // namespace
} // namespace lumadex
