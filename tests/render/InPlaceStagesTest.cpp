// The composite's stages work on one bitmap in place: a stage with nothing to do must leave
// every byte as it was and must not copy the bitmap.
#include "CompositeFixtures.h"

#include "render/AnnotationPainter.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererService.h"

#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

using namespace lumadex;
using namespace lumadex::test;

namespace {

QImage noise(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(21);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int a = static_cast<int>(random() % 256);
            row[x] =
                qRgba(static_cast<int>(random() % (a + 1)), static_cast<int>(random() % (a + 1)),
                      static_cast<int>(random() % (a + 1)), a);
        }
    }
    return image;
}

QThreadPool& stageQueue() {
    static QThreadPool pool;
    return pool;
}

TEST(InPlaceStages, AStageWithNothingToDoLeavesTheBitmapAsItWas) {
    BlurEffectRenderer blurRenderer;
    const QSizeF points(100, 75);
    const CanvasToImageMapping mapping{points, QRectF(0, 0, 100, 75)};
    BlurAnnotation outside;
    outside.bounds = QRectF(500, 500, 40, 40); // wholly beyond the picture
    const CanvasRenderGeometry geometry{points, QSizeF(200, 150), points, 0, FrameStyle::none, 1};
    BackdropSettings none = clearBackdrop();
    struct Stage {
        const char* name;
        std::function<void(QImage&)> run;
    };
    const Stage stages[] = {
        {"neutral backdrop effects",
         [](QImage& image) {
             backdrop::applyBackdropEffectsInPlace(image, BackdropEffects{0, 0, 100}, 2,
                                                   stageQueue());
         }},
        {"no backdrop",
         [&](QImage& image) {
             backdrop::drawBackdrop(image, none, QRectF(image.rect()), 2, stageQueue());
         }},
        {"no overlay",
         [](QImage& image) {
             backdrop::drawOverlay(image, OverlayType::none, 100, QRectF(image.rect()));
         }},
        {"no blur regions",
         [&](QImage& image) { blurRenderer.applyBlursInPlace(image, points, {}, mapping); }},
        {"a blur region beyond the picture",
         [&](QImage& image) { blurRenderer.applyBlursInPlace(image, points, {outside}, mapping); }},
        {"no annotations",
         [&](QImage& image) {
             QPainter painter(&image);
             annotations::drawAnnotations(painter, {}, geometry);
         }},
        {"no rotation",
         [](QImage& image) {
             const auto turned = annotations::rotateImage(image, 360);
             ASSERT_TRUE(turned);
             EXPECT_EQ(turned->cacheKey(), image.cacheKey());
         }},
    };
    for (const Stage& stage : stages) {
        QImage image = noise(QSize(200, 150));
        const QImage before = image.copy();
        const uchar* memory = image.constBits();
        stage.run(image);
        EXPECT_EQ(image, before) << stage.name;
        EXPECT_EQ(image.constBits(), memory) << stage.name << " copied the bitmap";
    }
}

TEST(InPlaceStages, AKeptCompositeIsNeverPaintedOverByTheNextRender) {
    BlurEffectRenderer blurRenderer;
    ImageRendererService service(blurRenderer);
    const Picture shot = solidScreenshot(QSizeF(120, 80), 2, QColor(20, 120, 200));
    const auto render = [&](CodableColor color) {
        return service.renderCompositeNow(shot, solidBackdrop(color), MockupSettings{},
                                          FrameStyle::none, 1, QSizeF(200, 150), 0, {});
    };
    auto red = render({1, 0, 0, 1});
    ASSERT_TRUE(red);
    const QImage redPixels = red->pixels.copy();
    const uchar* redMemory = red->pixels.constBits();
    auto green = render({0, 1, 0, 1}); // the red result is still held
    ASSERT_TRUE(green);
    EXPECT_EQ(red->pixels, redPixels);
    EXPECT_NE(green->pixels, red->pixels);
    const QImage greenPixels = green->pixels.copy();
    const uchar* greenMemory = green->pixels.constBits();
    // Once the results are let go, the next render paints into one of their bitmaps again and
    // comes out as it did in fresh memory.
    std::optional<RenderResult> held[] = {std::move(red), std::move(green)};
    held[0].reset();
    held[1].reset();
    const auto again = render({0, 1, 0, 1});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, greenPixels);
    EXPECT_TRUE(again->pixels.constBits() == greenMemory || again->pixels.constBits() == redMemory);
}

} // namespace
