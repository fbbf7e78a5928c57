// The backdrop render view and the render rules it shares with the canvas layers: pixel size,
// render scale, the compare-first content rule, and when a rendering is made again. The suite
// runs at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include "editor/backdrop/BackdropRenderView.h"
#include "editor/backdrop/BackdropRenderRules.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace lumadex::test {
namespace {

TEST(BackdropRenderRulesTest, PixelSizeRoundsEachSideUpAndKeepsAtLeastOnePixel) {
    struct Case {
        QSizeF size;
        double ratio;
        QSize pixels;
    };
    const Case cases[] = {
        {{300.2, 200}, 2, {601, 400}}, {{100.5, 50.25}, 1, {101, 51}},
        {{0.3, 0.3}, 1, {1, 1}},       {{0, 100}, 1, {1, 100}},
        {{-5, 10}, 2, {1, 20}},        {{std::nan(""), 1e300}, 1, {1, 1000000000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backdroprender::pixelSize(c.size, c.ratio), c.pixels)
            << c.size.width() << "x" << c.size.height() << " at " << c.ratio;
    }
}

TEST(BackdropRenderRulesTest, RenderScaleIsTheSmallerSideOverALogicalSizeOfAtLeastOne) {
    struct Case {
        QSize pixels;
        QSizeF logical;
        double scale;
    };
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        {{600, 400}, {1000, 500}, 0.6},
        {{600, 400}, {0.5, 0.5}, 400}, // as for 1 x 1
        {{600, 400}, {1, 1}, 400},
        {{1, 1}, {std::numeric_limits<double>::infinity(), 10}, tiny},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(backdroprender::renderScale(c.pixels, c.logical), c.scale)
            << c.logical.width() << "x" << c.logical.height();
    }
    EXPECT_EQ(backdroprender::backingScale(0.5), 1);
    EXPECT_EQ(backdroprender::backingScale(2), 2);
}

TEST(BackdropRenderRulesTest, ContentComparesEveryFieldExactly) {
    BackdropSettings gradient;
    gradient.type = BackdropType::gradient;
    const OverlaySettings overlay{OverlayType::vignette, 40, OverlayPosition::overlay};
    OverlaySettings underlay = overlay;
    underlay.position = OverlayPosition::underlay;
    OverlaySettings notANumber = overlay;
    notANumber.opacity = std::nan("");
    const QSizeF canvas(800, 600);
    const BackdropRenderContent base{BackdropSettings{}, canvas};
    struct Case {
        const char* what;
        BackdropRenderContent a;
        BackdropRenderContent b;
        bool equal;
    };
    const Case cases[] = {
        {"same backdrop", base, {BackdropSettings{}, canvas}, true},
        {"other field", base, {gradient, canvas}, false},
        {"canvas a hair wider", base, {BackdropSettings{}, {800.000001, 600}}, false},
        {"overlay position only", {overlay, canvas}, {underlay, canvas}, false},
        {"NaN opacity", {notANumber, canvas}, {notANumber, canvas}, false},
        {"backdrop against overlay", base, {overlay, canvas}, false},
        {"both without a layer", {std::nullopt, canvas}, {std::nullopt, canvas}, true},
        {"no layer, other canvas", {std::nullopt, canvas}, {std::nullopt, {1, 1}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    }
    // A new pixel ratio needs a new rendering even when the pixel count stays.
    const BackdropRenderKey one{base, {600, 400}, 1};
    BackdropRenderKey other = one;
    other.devicePixelRatio = 1.5;
    EXPECT_FALSE(one == other);
}

// Records every rendering asked of it and answers with a plain picture, green first, then
// blue. It runs on the view's render queue; the tests read it once the queue is idle.
struct CountingRenderer {
    std::vector<BackdropRenderKey> keys;
    BackdropRenderView::Renderer renderer() {
        return [this](const BackdropRenderKey& key) {
            keys.push_back(key);
            QImage image(key.pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(keys.size() == 1 ? Qt::green : Qt::blue);
            return std::optional<QImage>(image);
        };
    }
};

// One paint as the screen would ask for it, then the rendering it started, delivered.
QImage paintAndSettle(BackdropRenderView& view) {
    QImage painted = view.grab().toImage();
    view.waitForRender();
    QCoreApplication::sendPostedEvents();
    return painted;
}

class BackdropRenderViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(301, 200);
        view.configure(BackdropSettings{}, QSizeF(800, 600));
        view.show();
        ASSERT_DOUBLE_EQ(view.devicePixelRatioF(), 2) << "run with QT_SCALE_FACTOR=2";
    }
    void paint() { (void)paintAndSettle(view); }

    CountingRenderer counter;
    BackdropRenderView view{nullptr, counter.renderer()};
};

TEST_F(BackdropRenderViewTest, RendersOncePerChangeAtTheDevicePixelSize) {
    paint();
    paint();
    ASSERT_EQ(counter.keys.size(), 1u);
    EXPECT_EQ(counter.keys[0].pixels, QSize(602, 400));
    EXPECT_EQ(counter.keys[0].devicePixelRatio, 2);
    EXPECT_DOUBLE_EQ(counter.keys[0].renderScale(), std::min(602 / 800.0, 400 / 600.0));

    view.configure(BackdropSettings{}, QSizeF(800, 600)); // equal content: nothing
    paint();
    EXPECT_EQ(counter.keys.size(), 1u);

    BackdropSettings padded;
    padded.padding = 33;
    view.configure(padded, QSizeF(800, 600));
    paint();
    paint();
    EXPECT_EQ(counter.keys.size(), 2u);

    view.configure(padded, QSizeF(800, 601));
    paint();
    EXPECT_EQ(counter.keys.size(), 3u);
}

TEST_F(BackdropRenderViewTest, ASizeOrScreenChangeRendersAgainAndARepeatedSizeDoesNot) {
    paint();
    view.resize(301, 200);
    paint();
    EXPECT_EQ(counter.keys.size(), 1u);

    view.resize(302, 200);
    paint();
    ASSERT_EQ(counter.keys.size(), 2u);
    EXPECT_EQ(counter.keys.back().pixels, QSize(604, 400));

    // A move to another screen renders again, even at the same pixel ratio.
    QWindow* window = view.windowHandle();
    ASSERT_NE(window, nullptr);
    emit window->screenChanged(window->screen());
    paint();
    paint();
    EXPECT_EQ(counter.keys.size(), 3u);
}

TEST_F(BackdropRenderViewTest, ThePreviousPictureStaysOnScreenUntilTheNewOneArrives) {
    paint();
    BackdropSettings padded;
    padded.padding = 40;
    view.configure(padded, QSizeF(800, 600));
    const QImage whileRendering = paintAndSettle(view);
    EXPECT_EQ(whileRendering.pixelColor(10, 10), QColor(Qt::green));
    const QImage afterwards = paintAndSettle(view);
    EXPECT_EQ(afterwards.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(counter.keys.size(), 2u);
}

TEST_F(BackdropRenderViewTest, NothingToDrawRendersAndDrawsNothing) {
    paint();
    ASSERT_EQ(counter.keys.size(), 1u);
    struct Case {
        const char* what;
        std::optional<BackdropRenderLayer> layer;
        QSizeF logical;
    };
    const Case cases[] = {
        {"no layer", std::nullopt, {800, 600}},
        {"zero logical width", BackdropSettings{}, {0, 600}},
        {"zero logical height", OverlaySettings{}, {800, 0}},
        {"NaN logical size", BackdropSettings{}, {std::nan(""), 600}},
    };
    for (const Case& c : cases) {
        view.configure(c.layer, c.logical);
        EXPECT_NE(paintAndSettle(view).pixelColor(10, 10), QColor(Qt::green)) << c.what;
        EXPECT_EQ(counter.keys.size(), 1u) << c.what;
    }
}

TEST(BackdropRenderViewPixelsTest, DrawsTheRenderersPictureUprightOnePixelPerDevicePixel) {
    BackdropSettings gradient;
    gradient.type = BackdropType::gradient;
    // Red in the top-left corner, blue in the bottom-right one.
    gradient.customGradientColors = std::vector<CodableColor>{{1, 0, 0, 1}, {0, 0, 1, 1}};
    BackdropRenderView view;
    view.resize(301, 200);
    view.configure(gradient, QSizeF(301, 200));
    view.show();
    (void)paintAndSettle(view);
    const QImage picture = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(602, 400));
    const QColor topLeft = picture.pixelColor(0, 0);
    const QColor bottomRight = picture.pixelColor(601, 399);
    EXPECT_GT(topLeft.red(), 240);
    EXPECT_LT(topLeft.blue(), 15);
    EXPECT_GT(bottomRight.blue(), 240);
    EXPECT_LT(bottomRight.red(), 15);
}

} // namespace
} // namespace lumadex::test
