// The blurred preview inside the blur regions: one render per distinct request on a worker
// (counted through a renderer double), results of stale requests dropped, nothing shown until
// the render for the current inputs is stored, and real pixels that match the export's.
#include "RenderProbe.h"

#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"
#include "model/CanvasToImageMapping.h"
#include "model/Picture.h"
#include "render/BlurEffectRenderer.h"

#include <QGraphicsPixmapItem>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace lumadex {
namespace {

using Layer = BlurredScreenshotPreviewLayer;

QUuid regionId(int n) {
    return QUuid::fromString(
        QStringLiteral("7A2D4F10-1B3C-4D5E-9F60-%1").arg(n, 12, 10, QLatin1Char('0')));
}

BlurAnnotation region(int n, QRectF bounds, BlurType type = BlurType::gaussian,
                      double intensity = 0.5) {
    BlurAnnotation blur;
    blur.id = regionId(n);
    blur.bounds = bounds;
    blur.blurType = type;
    blur.intensity = intensity;
    return blur;
}

// A screenshot with detail everywhere, so that blurring shows.
QImage screenshot(QSize size = {200, 150}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x ^ y) * 11) % 256));
        }
    }
    return image;
}

// Counts renders and answers each with an opaque red picture of the screenshot's size. A render
// whose first region has intensity `heldIntensity` waits until released.
struct CountingRender {
    std::atomic<int> calls = 0;
    std::atomic<double> heldIntensity = -1;
    QSemaphore released;

    Layer::Render render() {
        return [this](const QImage& image, const Layer::RenderRequest& request) {
            ++calls;
            if (!request.annotations.empty() &&
                request.annotations.front().intensity == heldIntensity) {
                released.acquire();
            }
            QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
            out.fill(test::red);
            return Layer::Patch{out, out.rect()};
        };
    }
};

// Lets the queued start run and every worker finish, then delivers their results.
void settle() {
    QCoreApplication::processEvents();
    Layer::workers().waitForDone();
    QCoreApplication::processEvents();
}

struct Inputs {
    QImage image = screenshot();
    std::vector<BlurAnnotation> annotations{region(1, {20, 20, 60, 40}),
                                            region(2, {100, 60, 50, 50})};
    QRectF renderedImageRect{0, 0, 200, 150};
    bool watermarkEnabled = false;
    WatermarkSettings watermarkSettings;

    void applyTo(Layer& layer) const {
        layer.setInputs(image, annotations, renderedImageRect, watermarkEnabled, watermarkSettings);
    }
};

TEST(BlurredPreviewLayer, OnlyChangesThatAlterTheOutputRenderAgain) {
    struct Case {
        const char* name;
        std::function<void(Inputs&)> change;
        int renders;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Inputs&) {}, 0},
        {"colour",
         [](Inputs& in) {
             in.annotations[0].color = {0, 1, 0, 1};
         },
         0},
        {"stroke width", [](Inputs& in) { in.annotations[0].strokeWidth = 7; }, 0},
        {"intensity", [](Inputs& in) { in.annotations[0].intensity = 0.9; }, 1},
        {"type", [](Inputs& in) { in.annotations[1].blurType = BlurType::solid; }, 1},
        {"radius", [](Inputs& in) { in.annotations[1].blurRadius = 3; }, 1},
        {"bounds", [](Inputs& in) { in.annotations[0].bounds.translate(1, 0); }, 1},
        {"order", [](Inputs& in) { std::swap(in.annotations[0], in.annotations[1]); }, 1},
        {"same pixels, new image", [](Inputs& in) { in.image = in.image.copy(); }, 1},
        {"watermark on", [](Inputs& in) { in.watermarkEnabled = true; }, 1},
        {"watermark text",
         [](Inputs& in) { in.watermarkSettings.textContent = QStringLiteral("mine"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingRender counter;
        Layer layer(counter.render());
        Inputs inputs;
        inputs.applyTo(layer);
        EXPECT_FALSE(layer.showsPreview()) << "nothing before the first render is stored";
        settle();
        ASSERT_EQ(counter.calls, 1);
        ASSERT_TRUE(layer.showsPreview());

        c.change(inputs);
        inputs.applyTo(layer);
        EXPECT_EQ(layer.showsPreview(), c.renders == 0) << "a changed request hides the preview";
        settle();
        EXPECT_EQ(counter.calls, 1 + c.renders);
        EXPECT_TRUE(layer.showsPreview());
    }
}

TEST(BlurredPreviewLayer, NoRegionsRenderNothingAndClearTheResult) {
    CountingRender counter;
    Layer layer(counter.render());
    Inputs inputs;
    inputs.applyTo(layer);
    settle();
    ASSERT_TRUE(layer.renderedResult().has_value());

    inputs.annotations.clear();
    inputs.applyTo(layer);
    settle();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(layer.renderedResult().has_value());
    EXPECT_FALSE(layer.showsPreview());
}

TEST(BlurredPreviewLayer, ABurstOfChangesRendersOnlyItsLast) {
    CountingRender counter;
    Layer layer(counter.render());
    Inputs inputs;
    for (double intensity : {0.1, 0.2, 0.3}) {
        inputs.annotations[0].intensity = intensity;
        inputs.applyTo(layer);
    }
    settle();
    EXPECT_EQ(counter.calls, 1);
    ASSERT_TRUE(layer.renderedResult().has_value());
    EXPECT_EQ(layer.renderedResult()->request.annotations[0].intensity, 0.3);
}

TEST(BlurredPreviewLayer, AStaleRenderNeverReplacesANewerOne) {
    CountingRender counter;
    counter.heldIntensity = 0.1;
    Layer layer(counter.render());
    Inputs inputs;
    inputs.annotations[0].intensity = 0.1;
    inputs.applyTo(layer);
    QCoreApplication::processEvents(); // the held render starts and waits

    inputs.annotations[0].intensity = 0.2;
    inputs.applyTo(layer);
    QSignalSpy stored(&layer, &Layer::renderStored);
    ASSERT_TRUE(stored.wait(5000)) << "the newer render finishes while the older one is held";
    EXPECT_TRUE(layer.showsPreview());

    counter.released.release();
    settle();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(layer.renderedResult()->request.annotations[0].intensity, 0.2);
    EXPECT_TRUE(layer.showsPreview());
}

// The screenshot under the layer, both in a scene, drawn into an image of `size`.
QImage canvasWith(Layer* layer, const QImage& image, QRectF at, QSize size) {
    auto* shown = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    shown->setPos(at.topLeft());
    return test::renderItems({shown, layer}, size);
}

// On one core Qt's shared pool has a single thread. A preview must not wait in it for the blur
// renderer, whose own image work may need that thread (a wide blur runs at reduced size).
TEST(BlurredPreviewLayer, APreviewFinishesWhenQtsSharedPoolHasOneThread) {
    QThreadPool& shared = *QThreadPool::globalInstance();
    const int threads = shared.maxThreadCount();
    shared.setMaxThreadCount(1);
    const QImage image = screenshot({2400, 1600});
    auto* layer = new Layer();
    layer->setInputs(image, {region(1, {100, 100, 2000, 1300}, BlurType::gaussian, 1.0)},
                     {0, 0, 2400, 1600}, false, {});
    QSignalSpy stored(layer, &Layer::renderStored);
    const bool finished = stored.wait(30000);
    shared.setMaxThreadCount(threads); // lets a stuck preview go on, so the suite ends either way
    EXPECT_TRUE(finished) << "the preview waited for a thread it held itself";
    if (!finished) {
        stored.wait(30000);
    }
    delete layer;
}

TEST(BlurredPreviewLayer, InsideTheRegionsTheCanvasShowsTheExportsPixels) {
    const QImage image = screenshot({400, 300});
    // A gaussian region well inside the screenshot (the blur fades out near the image's edges)
    // and a pixelated one running past its right and bottom edges.
    const QRectF inside(150, 120, 60, 40);
    const QRectF pastTheEdge(350, 250, 80, 80);
    const std::vector<BlurAnnotation> regions{region(1, inside),
                                              region(2, pastTheEdge, BlurType::pixelate)};
    auto* layer = new Layer();
    layer->setInputs(image, regions, {0, 0, 400, 300}, false, {});
    QSignalSpy stored(layer, &Layer::renderStored);
    ASSERT_TRUE(stored.wait(10000));

    const CanvasToImageMapping identity{{400, 300}, {0, 0, 400, 300}};
    const QImage exported = BlurEffectRenderer::shared()
                                .applyBlurs(Picture::fromPixels(image), regions, false, identity)
                                .pixels;
    const QImage canvas = canvasWith(layer, image, {0, 0, 400, 300}, {460, 360});

    int differing = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const bool hidden = inside.contains(centre) || pastTheEdge.contains(centre);
            const QRgb want = hidden ? exported.pixel(x, y) : image.pixel(x, y);
            const QRgb got = canvas.pixel(x, y);
            if (std::abs(qRed(got) - qRed(want)) > 3 || std::abs(qGreen(got) - qGreen(want)) > 3 ||
                std::abs(qBlue(got) - qBlue(want)) > 3) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(exported.pixel(180, 140), image.pixel(180, 140)) << "the region really is hidden";
    EXPECT_EQ(test::alphaAt(canvas, {420, 270}), 0) << "a region is cut at the image's edge";
}

TEST(BlurredPreviewLayer, ARegionAtTheImagesEdgeShowsNothingOfTheScreenshotUnderIt) {
    // The real renderer's gaussian pass fades towards transparency at the image's edges; the
    // preview must still cover the screenshot completely there.
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    auto* layer = new Layer([](const QImage& screenshot, const Layer::RenderRequest&) {
        QImage faded(screenshot.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(QColor(255, 0, 0, 160)); // red, partly transparent
        return Layer::Patch{faded, faded.rect()};
    });
    layer->setInputs(image, {region(1, {0, 0, 40, 40})}, {0, 0, 200, 150}, false, {});
    QSignalSpy stored(layer, &Layer::renderStored);
    ASSERT_TRUE(stored.wait(10000));
    const QImage canvas = canvasWith(layer, image, {0, 0, 200, 150}, {200, 150});
    EXPECT_EQ(canvas.pixel(10, 10), qRgb(255, 0, 0)) << "no green shows through the region";
    EXPECT_EQ(canvas.pixel(100, 100), qRgb(0, 255, 0)) << "outside, the screenshot";
}

TEST(BlurredPreviewLayer, MovingTheScreenshotRePlacesThePiecesWithoutARender) {
    CountingRender counter;
    auto* layer = new Layer(counter.render());
    Inputs inputs;
    inputs.annotations = {region(1, {20, 20, 60, 40})};
    inputs.applyTo(*layer);
    settle();

    // Shown at half size, 100 points to the right: the piece is (110, 10, 30, 20).
    inputs.renderedImageRect = {100, 0, 100, 75};
    inputs.applyTo(*layer);
    settle();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(test::alphaBounds(test::renderItem(layer, {300, 200})), QRect(110, 10, 30, 20))
        << "exactly the mapped region, with hard edges";
}

// The worker renders only the patch its regions change; the patch is laid where those pixels
// are shown: a screenshot at twice the density, drawn at half its pixel size and moved. A region
// the patch does not reach shows nothing.
TEST(BlurredPreviewLayer, ThePatchLandsOnItsPixelsWhereverTheScreenshotIsShown) {
    QImage image = screenshot({400, 300});
    image.setDevicePixelRatio(2); // 200 x 150 points
    auto* layer = new Layer([](const QImage&, const Layer::RenderRequest&) {
        QImage blue(80, 40, QImage::Format_ARGB32_Premultiplied);
        blue.fill(Qt::blue);
        return Layer::Patch{blue, QRect(100, 60, 80, 40)}; // points (50, 30, 40, 20)
    });
    layer->setInputs(image, {region(1, {50, 30, 40, 20}), region(2, {150, 100, 20, 20})},
                     {10, 10, 200, 150}, false, {});
    QSignalSpy stored(layer, &Layer::renderStored);
    ASSERT_TRUE(stored.wait(10000));
    const QImage shown = test::renderItem(layer, {300, 200});
    EXPECT_EQ(test::alphaBounds(shown), QRect(60, 40, 40, 20));
    EXPECT_EQ(shown.pixel(80, 50), qRgb(0, 0, 255));
}

// The real renderer's patch through the real layer, for a HiDPI screenshot shown one screenshot
// pixel per canvas pixel somewhere else on the canvas: inside each region exactly the export's
// pixels.
TEST(BlurredPreviewLayer, TheRealPatchShowsTheExportsPixelsOnAHiDpiScreenshot) {
    QImage image = screenshot({400, 300});
    image.setDevicePixelRatio(2);
    const QRectF inside(60, 40, 40, 30); // points
    const QRectF pastTheEdge(180, 120, 40, 40);
    const std::vector<BlurAnnotation> regions{region(1, inside),
                                              region(2, pastTheEdge, BlurType::pixelate)};
    auto* layer = new Layer();
    const QRectF at(30, 20, 400, 300);
    layer->setInputs(image, regions, at, false, {});
    QSignalSpy stored(layer, &Layer::renderStored);
    ASSERT_TRUE(stored.wait(10000));

    const CanvasToImageMapping identity{{200, 150}, {0, 0, 200, 150}};
    const QImage exported = BlurEffectRenderer::shared()
                                .applyBlurs(Picture{image, {200, 150}}, regions, false, identity)
                                .pixels;
    const QImage canvas = canvasWith(layer, image, at, {460, 360});
    int differing = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QPointF point((x + 0.5) / 2, (y + 0.5) / 2);
            if (!inside.contains(point) && !pastTheEdge.contains(point)) {
                continue;
            }
            const QRgb want = exported.pixel(x, y);
            const QRgb got = canvas.pixel(x + 30, y + 20);
            if (std::abs(qRed(got) - qRed(want)) > 3 || std::abs(qGreen(got) - qGreen(want)) > 3 ||
                std::abs(qBlue(got) - qBlue(want)) > 3) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(exported.pixel(160, 110), image.pixel(160, 110)) << "the region really is hidden";
}

} // namespace
} // namespace lumadex
