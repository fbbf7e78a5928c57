#include "QtPrinters.h"

#include "CanvasViewFixture.h"
#include "editor/canvas/CanvasPlaceholderItem.h"
#include "editor/canvas/RenderedLayerItem.h"
#include "editor/canvas/ScreenshotLayerItem.h"
#include "model/Picture.h"
#include "render/BlurEffectRenderer.h"
#include "render/FramedScreenshot.h"
#include "render/ImageRendererService.h"

#include <QGuiApplication>

#include <cstdlib>

// Every test here runs twice: at scale 1 and with QT_SCALE_FACTOR=2 (the ".2x" suite).

namespace lumadex {
namespace {

using test::brightness;
using test::solidImage;

class CanvasPixelsTest : public test::CanvasViewFixture {
protected:
    // An 800 x 500 red screenshot in a 600 x 500 area: displayed at 0.65 (520 x 325).
    void showRedScreenshot() {
        viewModel->setScreenshot(solidImage({800, 500}, Qt::red));
        makeView({600, 500});
        ASSERT_EQ(view->stableScaledCanvasSize(), QSizeF(520, 325));
    }
    static bool isRed(const QColor& c) { return c.red() > 240 && c.green() < 15 && c.blue() < 15; }
    static bool isBlue(const QColor& c) { return c.blue() > 240 && c.red() < 15 && c.green() < 15; }
    // The red run along the content row y, in content points.
    std::pair<double, double> redRun(const QImage& image, double y) const {
        double first = -1;
        double last = -1;
        for (double x = 0; x < view->stableScaledCanvasSize().width(); x += 0.5 / ratio()) {
            if (isRed(at(image, {x, y}))) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {first, last};
    }
};

TEST_F(CanvasPixelsTest, TheSuiteRunsAtTheScaleItsRegistrationAsksFor) {
    showRedScreenshot();
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(ratio(), factor != nullptr ? std::atof(factor) : 1.0);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

TEST_F(CanvasPixelsTest, TheScreenshotLiesInItsRectangleWithThePaddingReadAsZeroToHundred) {
    showRedScreenshot();
    struct Case {
        double padding;
        QRectF expected; // displayed points at 0.65
    } const cases[] = {
        {40, {41.6, 26, 436.8, 273}},
        {150, {104, 65, 312, 195}}, // as 100
        {-5, {0, 0, 520, 325}},     // as 0
    };
    for (const Case& c : cases) {
        changeBackdrop([&](BackdropSettings& b) { b.padding = c.padding; });
        const QImage image = grab();
        const auto [left, right] = redRun(image, c.expected.center().y());
        // Within the antialiased edge pixel and one sampling step.
        EXPECT_NEAR(left, c.expected.left(), 1.5) << c.padding;
        EXPECT_NEAR(right, c.expected.right(), 1.5) << c.padding;
        if (c.expected.left() > 2) {
            EXPECT_TRUE(isBlue(at(image, {c.expected.left() - 2, c.expected.center().y()})))
                << "the backdrop in the padding, " << c.padding;
        }
    }
}

TEST_F(CanvasPixelsTest, CornersAreClippedByTheCornerRadiusLessFourUpToFortyEight) {
    showRedScreenshot();
    const auto cornerImage = [&](double radius) {
        changeMockup([&](MockupSettings& m) { m.cornerRadius = radius; });
        return grab();
    };
    const QPointF corner = view->screenshotRect().topLeft() + QPointF(1.5, 1.5);
    EXPECT_TRUE(isRed(at(cornerImage(2), corner))) << "radius 2 clips square corners";
    const QImage sixty = cornerImage(60);
    EXPECT_TRUE(isBlue(at(sixty, corner)));
    EXPECT_TRUE(isBlue(at(sixty, corner + QPointF(3, 3)))) << "clip radius 44 x 0.65";
    EXPECT_EQ(sixty, cornerImage(48));
}

TEST_F(CanvasPixelsTest, TheShadowFallsAwayFromTheLightAndNotAtAllWithoutOne) {
    showRedScreenshot();
    const QRectF r = view->screenshotRect();
    const double y = r.center().y();
    struct Case {
        bool enabled;
        LightSource light;
        int rightMinusLeft; // sign of (left brightness - right brightness): darker right is > 0
    } const cases[] = {{true, LightSource::topLeft, 1},
                       {true, LightSource::right, -1},
                       {true, LightSource::center, 0},
                       {false, LightSource::topLeft, 0}};
    for (const Case& c : cases) {
        changeMockup([&](MockupSettings& m) {
            m.shadowEnabled = c.enabled;
            m.shadowIntensity = ShadowIntensity::high;
            m.lightSource = c.light;
        });
        const QImage image = grab();
        const int left = brightness(at(image, {r.left() - 4, y}));
        const int right = brightness(at(image, {r.right() + 4, y}));
        const int difference = left - right;
        if (c.rightMinusLeft == 0) {
            EXPECT_NEAR(difference, 0, 3) << static_cast<int>(c.light);
        } else {
            EXPECT_GT(difference * c.rightMinusLeft, 10) << static_cast<int>(c.light);
        }
        if (!c.enabled) {
            EXPECT_TRUE(isBlue(at(image, {r.right() + 4, y})));
        } else if (c.light == LightSource::center) {
            EXPECT_LT(brightness(at(image, {r.right() + 4, y})), 250) << "a shadow all round";
        }
    }
}

TEST_F(CanvasPixelsTest, TheTransparencyGridShowsOnlyBelowFullBackdropOpacity) {
    showRedScreenshot();
    const auto cellsDiffer = [&](double opacity) {
        changeBackdrop([&](BackdropSettings& b) { b.opacity = opacity; });
        const QImage image = grab();
        const double k = ratio();
        // Two neighbouring cells in the area's top-left margin, outside the content.
        return image.pixelColor(static_cast<int>(5 * k), static_cast<int>(5 * k)) !=
               image.pixelColor(static_cast<int>(15 * k), static_cast<int>(5 * k));
    };
    EXPECT_TRUE(cellsDiffer(0.99));
    EXPECT_FALSE(cellsDiffer(1.0));
}

TEST_F(CanvasPixelsTest, WithoutAScreenshotAPlaceholderPanelTellsWhatIsHappening) {
    makeView({600, 500});
    const CanvasPlaceholderItem& placeholder = view->placeholder();
    ASSERT_TRUE(placeholder.isVisible());
    EXPECT_EQ(placeholder.headline(), QStringLiteral("No screenshot loaded"));
    EXPECT_EQ(placeholder.subheadline(), QStringLiteral("Capture a screenshot to start editing"));
    const QImage empty = grab();
    const QPointF panelCorner = placeholder.pos() + QPointF(3, 3);
    EXPECT_FALSE(test::solidImage({1, 1}, Qt::blue).pixelColor(0, 0) == at(empty, panelCorner))
        << "the panel lies over the backdrop";

    viewModel->setIsProcessingCapture(true);
    EXPECT_EQ(placeholder.headline(), QStringLiteral("Stitching screenshot…"));
    EXPECT_EQ(placeholder.subheadline(), QStringLiteral("Please wait"));
    EXPECT_NE(grab(), empty);

    viewModel->setScreenshot(solidImage({800, 500}, Qt::red));
    EXPECT_FALSE(placeholder.isVisible());
    EXPECT_TRUE(isRed(at(grab(), view->screenshotRect().center())));
}

// The painted chrome, recording the scale it is asked for.
class RecordingFrameRenderer final : public FrameViewRenderer {
public:
    std::optional<QImage> render(const FrameView& view) override {
        scales.push_back(view.scale);
        return painted.render(view);
    }
    std::vector<double> scales;
    PaintedFrameViewRenderer painted;
};

TEST_F(CanvasPixelsTest, FrameChromeIsDrawnAtTheFrameScaleTimesTheDisplayScale) {
    viewModel->setScreenshot(solidImage({1000, 600}, Qt::red));
    viewModel->setFrameStyle(FrameStyle::macOS);
    auto frames = std::make_shared<RecordingFrameRenderer>();
    makeView({580, 380}, frames); // displayed at half size
    ASSERT_FALSE(frames->scales.empty());
    EXPECT_DOUBLE_EQ(frames->scales.back(), 0.5 * ratio()) << "chrome points x device pixels";

    const QImage image = grab();
    const QRectF r = view->screenshotRect();
    const double title = titleBarHeight(FrameStyle::macOS) * 0.5;
    EXPECT_FALSE(isBlue(at(image, {r.center().x(), r.top() - title / 2})))
        << "the title bar above the screenshot";
    EXPECT_TRUE(isBlue(at(image, {r.center().x(), r.top() - title - 3})));
    EXPECT_TRUE(isRed(at(image, r.center())));
}

TEST_F(CanvasPixelsTest, TheScreenshotPictureIsCachedAtDisplayedSizeTimesZoomAndRatio) {
    showRedScreenshot();
    ScreenshotLayerItem& layer = view->screenshotLayer();
    view->waitForLayers();
    const double finest = 800 / view->screenshotRect().width(); // 1.83 device pixels per point
    EXPECT_DOUBLE_EQ(layer.pictureScale(), std::min(ratio(), finest));
    const QImage picture = layer.picture();
    changeBackdrop([](BackdropSettings& b) { b.opacity = 0.5; });
    EXPECT_EQ(layer.picture().cacheKey(), picture.cacheKey()) << "not made again for the backdrop";
    changeTransform({{0, 0}, 5, 0});
    view->waitForLayers();
    EXPECT_DOUBLE_EQ(layer.pictureScale(), finest)
        << "never finer than the screenshot's own pixels";
}

TEST_F(CanvasPixelsTest, AUniformBackdropIsKeptAsOnePixelAndShownAsItsColour) {
    showRedScreenshot();
    struct Case {
        const char* name;
        std::function<void(BackdropSettings&)> edit;
        bool onePixel;
    };
    const std::vector<Case> cases = {
        {"solid", [](BackdropSettings&) {}, true},
        {"solid, desaturated", [](BackdropSettings& b) { b.effects.saturation = 0; }, true},
        {"solid with noise", [](BackdropSettings& b) { b.effects.noise = 40; }, false},
        {"solid with a NaN blur", [](BackdropSettings& b) { b.effects.blur = std::nan(""); },
         false},
        {"solid with a pattern",
         [](BackdropSettings& b) { b.pattern = PatternSettings{PatternType::dots}; }, false},
        {"gradient", [](BackdropSettings& b) { b.type = BackdropType::gradient; }, false},
    };
    for (const Case& c : cases) {
        changeBackdrop([&](BackdropSettings& b) {
            b = BackdropSettings{};
            b.solidColor = CodableColor{0.0, 0.0, 1.0, 1.0};
            b.padding = 40;
            c.edit(b);
        });
        view->waitForLayers();
        const QImage& picture = view->backdropLayer().picture();
        EXPECT_EQ(picture.size() == QSize(1, 1), c.onePixel)
            << c.name << ": " << picture.width() << "x" << picture.height();
    }
    // The blue of the plain solid backdrop fills the padding, as a full-size picture would.
    changeBackdrop([](BackdropSettings& b) {
        b = BackdropSettings{};
        b.solidColor = CodableColor{0.0, 0.0, 1.0, 1.0};
        b.padding = 40;
    });
    view->waitForLayers();
    const QImage canvas = grab();
    for (const QPointF p : {QPointF(2, 2), QPointF(517, 2), QPointF(2, 322), QPointF(517, 322)}) {
        EXPECT_TRUE(isBlue(at(canvas, p)))
            << p.x() << "," << p.y() << ": " << at(canvas, p).name().toStdString();
    }
}

TEST_F(CanvasPixelsTest, TheCanvasAndTheExportAgreeForAStyledEdit) {
    const double k = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage screenshot = solidImage(QSize(600, 400) * k, QColor(20, 160, 60), k);
    viewModel->setScreenshot(screenshot);
    changeBackdrop([](BackdropSettings& b) {
        b.type = BackdropType::solid;
        b.solidColor = CodableColor{0.9, 0.6, 0.2, 1};
        b.padding = 50;
    });
    changeMockup([](MockupSettings& m) {
        m.shadowEnabled = true;
        m.cornerRadius = 20;
    });
    makeView({680, 480}); // displayed at full size
    ASSERT_EQ(view->stableScaledCanvasSize(), QSizeF(600, 400));

    ImageRendererService renderer(BlurEffectRenderer::shared());
    const RenderResult exported = renderer.renderCompositeNow(
        Picture{screenshot, QSizeF(600, 400)}, viewModel->backdrop(), viewModel->mockup(),
        FrameStyle::none, 1, QSizeF(600, 400), 0, {});
    ASSERT_TRUE(exported.has_value());
    const QImage& picture = exported->pixels;
    ASSERT_EQ(picture.size(), QSize(600, 400) * k);

    const QImage canvas = grab();
    const auto exportedAt = [&](QPointF p) {
        return picture.pixelColor(static_cast<int>(p.x() * k), static_cast<int>(p.y() * k));
    };
    for (const QPointF p : {QPointF(5, 5), QPointF(590, 10), QPointF(20, 390), QPointF(300, 20),
                            QPointF(300, 200), QPointF(590, 380), QPointF(560, 395)}) {
        const QColor a = at(canvas, p);
        const QColor b = exportedAt(p);
        EXPECT_LE(std::abs(a.red() - b.red()), 3) << p.x() << "," << p.y();
        EXPECT_LE(std::abs(a.green() - b.green()), 3) << p.x() << "," << p.y();
        EXPECT_LE(std::abs(a.blue() - b.blue()), 3) << p.x() << "," << p.y();
    }
    // The screenshot's edges along the middle row and column.
    const auto isScreenshot = [](const QColor& c) { return c.green() > 150 && c.red() < 40; };
    const auto edges = [&](const std::function<QColor(QPointF)>& sample, bool row) {
        double first = -1, last = -1;
        for (double t = 0; t < (row ? 600 : 400); t += 0.5) {
            if (isScreenshot(sample(row ? QPointF(t, 200) : QPointF(300, t)))) {
                first = first < 0 ? t : first;
                last = t;
            }
        }
        return std::pair{first, last};
    };
    for (const bool row : {true, false}) {
        const auto [canvasFirst, canvasLast] = edges([&](QPointF p) { return at(canvas, p); }, row);
        const auto [exportFirst, exportLast] = edges(exportedAt, row);
        EXPECT_NEAR(canvasFirst, exportFirst, 2) << row;
        EXPECT_NEAR(canvasLast, exportLast, 2) << row;
    }
}

} // namespace
} // namespace lumadex
