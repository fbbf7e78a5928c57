// The composite's stages work on one bitmap in place: a stage with nothing to do must leave
// every byte as it was and must not copy the bitmap.
#include "CompositeFixtures.h"
#include "PixelDifference.h"

#include "render/AnnotationPainter.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/CanvasRenderGeometry.h"
#include "render/FramedScreenshot.h"
#include "render/ImageRendererService.h"

#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The backdrop's effects are left out where the card covers them opaque. The composite must
// still equal its stages drawn one after the other with the effects over the whole backdrop,
// for the plain card, a window frame, and a screenshot the backdrop shows through.
TEST(InPlaceStages, EffectsLeftOutUnderTheCardChangeNothingInTheComposite) {
    struct Case {
        const char* name;
        FrameStyle style;
        bool translucentPixel;
    };
    const Case cases[] = {{"card", FrameStyle::none, false},
                          {"window", FrameStyle::macOS, false},
                          {"translucent card", FrameStyle::none, true}};
    BackdropSettings backdrop = solidBackdrop({0.9, 0.5, 0.2, 1}, 24);
    backdrop.pattern = PatternSettings{PatternType::dots, 0.6, 0.8, CodableColor{0, 0, 0.5, 1}};
    backdrop.effects = BackdropEffects{2, 60, 170};
    MockupSettings mockup;
    mockup.cornerRadius = 16;
    const QSizeF canvas(260, 190);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture shot = detailedScreenshot(c.translucentPixel);
        BlurEffectRenderer blurRenderer;
        ImageRendererService service(blurRenderer);
        const auto result =
            service.renderCompositeNow(shot, backdrop, mockup, c.style, 1, canvas, 0, {});
        ASSERT_TRUE(result);

        const CanvasRenderGeometry geometry{canvas, canvas * 2, shot.pointSize, 24, c.style, 1};
        QImage expected(result->pixels.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        backdrop::drawBackdrop(expected, backdrop, QRectF(expected.rect()), 2, stageQueue());
        ASSERT_TRUE(
            backdrop::applyBackdropEffectsInPlace(expected, backdrop.effects, 2, stageQueue()));
        FramedScreenshotInput input;
        input.frameStyle = c.style;
        input.screenshot = shot.pixels;
        input.mockup = mockup;
        input.canvasRect = QRectF(expected.rect());
        input.pixelScale = 2;
        input.screenshotRect = geometry.screenshotRect();
        PaintedFrameViewRenderer frames;
        {
            QPainter painter(&expected);
            framing::drawFramedScreenshot(painter, input, &frames);
        }
        EXPECT_LE(largestChannelDifference(expected, result->pixels), 1);
    }
}

// What the card surely covers: inside the screenshot's rectangle, clear of its rounded corners,
// and nothing at all when any pixel of the screenshot (or of the frame picture over it) lets the
// backdrop through.
TEST(InPlaceStages, TheCoveredAreaIsInsideTheScreenshotAndOnlyWhereItIsOpaque) {
    // The painted frame with one transparent pixel in the middle of its picture.
    struct HoledFrames final : FrameViewRenderer {
        std::optional<QImage> render(const FrameView& view) override {
            std::optional<QImage> picture = PaintedFrameViewRenderer().render(view);
            if (picture) {
                picture->setPixel(picture->width() / 2, picture->height() / 2, 0);
            }
            return picture;
        }
    };
    PaintedFrameViewRenderer painted;
    HoledFrames holed;
    struct Case {
        const char* name;
        FrameStyle style;
        bool translucentPixel;
        FrameViewRenderer* frames;
        bool covers;
    };
    const Case cases[] = {
        {"card", FrameStyle::none, false, &painted, true},
        {"translucent card", FrameStyle::none, true, &painted, false},
        {"frame picture", FrameStyle::macOS, false, &painted, true},
        {"frame picture with a hole", FrameStyle::macOS, false, &holed, false},
        {"painted chrome", FrameStyle::windows, false, nullptr, true},
        {"translucent screenshot in painted chrome", FrameStyle::windows, true, nullptr, false},
        {"stacked cards", FrameStyle::stack, false, &painted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture shot = detailedScreenshot(c.translucentPixel);
        const CanvasRenderGeometry geometry{{260, 190}, {520, 380}, shot.pointSize, 24, c.style, 1};
        FramedScreenshotInput input;
        input.frameStyle = c.style;
        input.screenshot = shot.pixels;
        input.mockup.cornerRadius = 20;
        input.canvasRect = QRectF(0, 0, 520, 380);
        input.pixelScale = 2;
        input.screenshotRect = geometry.screenshotRect();
        const QRect covered = framing::opaqueInterior(input, c.frames);
        EXPECT_EQ(!covered.isEmpty(), c.covers);
        if (covered.isEmpty()) {
            continue;
        }
        const QRectF r = input.screenshotRect;
        EXPECT_TRUE(r.contains(QRectF(covered)));
        EXPECT_GT(covered.width() * covered.height(), 0.8 * r.width() * r.height());
        // The corner of the covered area lies inside the card's rounded corner, with room for
        // the smoothed edge.
        const double radius = c.style == FrameStyle::none
                                  ? framing::cardCornerRadius(20, 2)
                                  : framing::windowCornerRadius(c.style) * 2;
        const QPointF arcCentre(r.left() + radius, r.top() + radius);
        const QPointF corner(covered.left(), covered.top());
        EXPECT_LE(std::hypot(corner.x() - arcCentre.x(), corner.y() - arcCentre.y()), radius);
    }
}

// The next render of the same document takes the picture before the blur regions and the
// annotations from the last one. Any change to what that picture shows must be drawn anew: the
// result always equals a new service's.
TEST(InPlaceStages, TheNextRenderReusesOnlyAPictureDrawnFromTheSameInputs) {
    struct Inputs {
        Picture shot = detailedScreenshot(false);
        BackdropSettings backdrop = solidBackdrop({0.9, 0.5, 0.2, 1}, 24);
        MockupSettings mockup;
        FrameStyle style = FrameStyle::macOS;
        QSizeF canvas{260, 190};
        std::vector<AnyAnnotation> annotations;
    };
    const auto render = [](ImageRendererService& service, const Inputs& in) {
        auto result = service.renderCompositeNow(in.shot, in.backdrop, in.mockup, in.style, 1,
                                                 in.canvas, 0, in.annotations);
        EXPECT_TRUE(result);
        return result ? result->pixels.copy() : QImage();
    };
    const RectangleAnnotation box = outlinedBox(QRectF(40, 40, 80, 50));
    BlurAnnotation blur;
    blur.bounds = QRectF(20, 20, 60, 40);
    struct Change {
        const char* name;
        std::function<void(Inputs&)> apply;
    };
    const Change changes[] = {
        {"only the annotations",
         [&](Inputs& in) {
             in.annotations = {box, blur};
         }},
        {"backdrop colour",
         [](Inputs& in) {
             in.backdrop.solidColor = {0.1, 0.2, 0.9, 1};
         }},
        {"padding", [](Inputs& in) { in.backdrop.padding = 10; }},
        {"vignette",
         [](Inputs& in) {
             in.backdrop.overlay =
                 OverlaySettings{OverlayType::vignette, 60, OverlayPosition::overlay};
         }},
        {"shadow", [](Inputs& in) { in.mockup.shadowIntensity = ShadowIntensity::high; }},
        {"frame", [](Inputs& in) { in.style = FrameStyle::none; }},
        {"canvas", [](Inputs& in) { in.canvas = QSizeF(270, 190); }},
        {"screenshot written in place",
         [](Inputs& in) { in.shot.pixels.setPixel(100, 100, qRgb(255, 0, 255)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        BlurEffectRenderer blurRenderer;
        ImageRendererService service(blurRenderer);
        Inputs in;
        const QImage before = render(service, in);
        EXPECT_TRUE(render(service, in) == before); // drawn again, and now kept
        EXPECT_TRUE(render(service, in) == before); // from what was kept
        change.apply(in);
        const QImage after = render(service, in);
        ImageRendererService fresh(blurRenderer);
        EXPECT_TRUE(after == render(fresh, in));
        for (int again = 0; again < 2; ++again) { // kept anew, then reused
            EXPECT_TRUE(render(service, in) == after);
        }
        EXPECT_FALSE(after == before);
    }
}

// Frame pictures from a renderer of the caller's may differ from one render to the next even
// for the same inputs, so nothing drawn from them is reused.
TEST(InPlaceStages, FramesFromAnotherRendererAreNeverReused) {
    struct ChangingFrames final : FrameViewRenderer {
        int calls = 0;
        std::optional<QImage> render(const FrameView& view) override {
            std::optional<QImage> picture = PaintedFrameViewRenderer().render(view);
            if (picture) {
                picture->fill(QColor(40 * ++calls, 0, 0));
            }
            return picture;
        }
    };
    BlurEffectRenderer blurRenderer;
    ImageRendererService service(blurRenderer);
    service.setFrameViewRenderer(std::make_shared<ChangingFrames>());
    const Picture shot = detailedScreenshot(false);
    const auto render = [&] {
        auto result =
            service.renderCompositeNow(shot, solidBackdrop({1, 1, 1, 1}), MockupSettings{},
                                       FrameStyle::macOS, 1, QSizeF(260, 190), 0, {});
        EXPECT_TRUE(result);
        return result ? result->pixels.copy() : QImage();
    };
    const QImage first = render();
    const QImage second = render();
    EXPECT_FALSE(second == first);
    EXPECT_FALSE(render() == second);
}

} // namespace
