// The composite render probed pixel by pixel: padding, card, shadow, chrome, annotations, text,
// determinism and the documents that must fail or must not hang.

#include "CompositeFixtures.h"

#include "render/AnnotationPainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/FramedScreenshot.h"
#include "render/ImageRendererService.h"
#include "render/RenderingUtilities.h"
#include "render/TextLabelPainter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <random>

using namespace lumadex;
using namespace lumadex::test;

namespace {

struct Composite : ::testing::Test {
    BlurEffectRenderer blurRenderer;
    ImageRendererService service{blurRenderer};

    RenderResult render(const Picture& shot, const BackdropSettings& backdrop,
                        const MockupSettings& mockup, FrameStyle style, QSizeF canvas,
                        const std::vector<AnyAnnotation>& list = {}, double rotation = 0) {
        return service.renderComposite(shot, backdrop, mockup, style, 1, canvas, rotation, list)
            .result();
    }

    // The screenshot rectangle of the render, in output pixels.
    static QRectF screenshotRect(QSizeF canvas, double scale, QSizeF image, double padding,
                                 FrameStyle style) {
        CanvasRenderGeometry geometry{canvas, canvas * scale, image, padding, style, 1};
        return geometry.screenshotRect();
    }
};

MockupSettings noShadow(double cornerRadius = 20) {
    MockupSettings mockup;
    mockup.cornerRadius = cornerRadius;
    mockup.shadowEnabled = false;
    return mockup;
}

TEST_F(Composite, PaddingShowsTheBackdropAndTheCardHasRoundTransparentCorners) {
    const Picture shot = solidScreenshot(QSizeF(200, 100), 2, Qt::blue);
    const QSizeF canvas(300, 200);
    const auto result =
        render(shot, solidBackdrop({1, 0, 0, 1}), noShadow(), FrameStyle::none, canvas);
    ASSERT_TRUE(result);
    const QImage& out = result->pixels;
    EXPECT_EQ(out.size(), QSize(600, 400)); // twice the canvas: the screenshot's density
    EXPECT_EQ(out.pixel(5, 5), qRgb(255, 0, 0));
    const QRectF r = screenshotRect(canvas, 2, QSizeF(200, 100), 32, FrameStyle::none);
    EXPECT_EQ(out.pixel(r.center().toPoint()), qRgb(0, 0, 255));

    // Without a backdrop the rounded corner (radius (20 - 4) x 2 = 32) is transparent.
    const auto clear = render(shot, clearBackdrop(), noShadow(), FrameStyle::none, canvas);
    ASSERT_TRUE(clear);
    EXPECT_EQ(qAlpha(clear->pixels.pixel(QPoint(int(r.left()) + 2, int(r.top()) + 2))), 0);
    EXPECT_EQ(clear->pixels.pixel(QPoint(int(r.left()) + 20, int(r.top()) + 20)), qRgb(0, 0, 255));
    // Corner radius 3: square corners.
    const auto square = render(shot, clearBackdrop(), noShadow(3), FrameStyle::none, canvas);
    EXPECT_EQ(square->pixels.pixel(QPoint(int(r.left()) + 1, int(r.top()) + 1)), qRgb(0, 0, 255));
}

TEST_F(Composite, TheShadowFallsAwayFromTheLight) {
    const Picture shot = solidScreenshot(QSizeF(200, 100), 2, Qt::blue);
    const QSizeF canvas(300, 200);
    const QRectF r = screenshotRect(canvas, 2, QSizeF(200, 100), 32, FrameStyle::none);
    struct Case {
        LightSource light;
        QPoint lit;    // beside the card towards the light
        QPoint shaded; // beside the card away from it
    };
    const int cy = int(r.center().y());
    const int cx = int(r.center().x());
    const Case cases[] = {
        {LightSource::left, {int(r.left()) - 12, cy}, {int(r.right()) + 12, cy}},
        {LightSource::right, {int(r.right()) + 12, cy}, {int(r.left()) - 12, cy}},
        {LightSource::top, {cx, int(r.top()) - 12}, {cx, int(r.bottom()) + 12}},
        {LightSource::bottom, {cx, int(r.bottom()) + 12}, {cx, int(r.top()) - 12}},
    };
    for (const Case& c : cases) {
        MockupSettings mockup;
        mockup.shadowIntensity = ShadowIntensity::high;
        mockup.lightSource = c.light;
        const auto result =
            render(shot, solidBackdrop({1, 1, 1, 1}), mockup, FrameStyle::none, canvas);
        ASSERT_TRUE(result);
        const int lit = qRed(result->pixels.pixel(c.lit));
        const int shaded = qRed(result->pixels.pixel(c.shaded));
        EXPECT_LT(shaded, lit - 10) << "light " << rawValue(c.light);
        EXPECT_LT(shaded, 250);
    }
}

TEST_F(Composite, TitleBandIsTheStylesHeightAtTwice) {
    const Picture shot = solidScreenshot(QSizeF(200, 100), 2, Qt::blue);
    const QSizeF canvas(400, 300);
    const std::pair<FrameStyle, int> styles[] = {{FrameStyle::macOS, 28}, {FrameStyle::safari, 44},
                                                 {FrameStyle::arc, 40},   {FrameStyle::windows, 32},
                                                 {FrameStyle::stack, 28}, {FrameStyle::stack2, 28}};
    for (const auto& [style, title] : styles) {
        const auto result = render(shot, clearBackdrop(), noShadow(), style, canvas);
        ASSERT_TRUE(result);
        const QImage& out = result->pixels;
        const QRectF r = screenshotRect(canvas, 2, QSizeF(200, 100), 32, style);
        // Probe a column clear of the window buttons and the address field.
        const int x = int(r.left() + r.width() * 0.8);
        const int band = 2 * title;
        const int top = int(std::round(r.top())) - band;
        EXPECT_EQ(qAlpha(out.pixel(x, top + 3)), 255) << rawValue(style);
        EXPECT_EQ(qAlpha(out.pixel(x, top - 3)), 0) << rawValue(style);
        EXPECT_NE(out.pixel(x, int(r.top()) - 4), qRgb(0, 0, 255)) << rawValue(style);
        EXPECT_EQ(out.pixel(x, int(r.top()) + 4), qRgb(0, 0, 255)) << rawValue(style);
        if (style == FrameStyle::stack2) {
            // The offset cards show in the padding right of and below the window.
            EXPECT_GT(qAlpha(out.pixel(int(r.right()) + 20, int(r.center().y()))), 0);
            EXPECT_GT(qAlpha(out.pixel(int(r.center().x()), int(r.bottom()) + 20)), 0);
        }
    }
}

TEST_F(Composite, RepeatedRenderIsByteIdentical) {
    const Picture shot = solidScreenshot(QSizeF(120, 80), 2, QColor(20, 120, 200));
    BackdropSettings backdrop = solidBackdrop({0.3, 0.6, 0.2, 1});
    backdrop.effects = BackdropEffects{2, 100, 150};
    backdrop.pattern = PatternSettings{PatternType::noise, 1, 1, CodableColor{1, 1, 1, 1}};
    backdrop.overlay = OverlaySettings{OverlayType::vignette, 60, OverlayPosition::overlay};
    const auto first =
        render(shot, backdrop, MockupSettings{}, FrameStyle::macOS, QSizeF(200, 150));
    const auto second =
        render(shot, backdrop, MockupSettings{}, FrameStyle::macOS, QSizeF(200, 150));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pixels, second->pixels);
}

TEST_F(Composite, DegenerateCanvasesFailOrFinish) {
    const Picture shot = solidScreenshot(QSizeF(100, 50), 1, Qt::blue);
    // A tiny canvas renders one pixel and returns.
    const auto tiny = render(shot, solidBackdrop({1, 0, 0, 1}), MockupSettings{}, FrameStyle::macOS,
                             QSizeF(1e-300, 1e-300));
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->pixels.size(), QSize(1, 1));
    // Invalid geometry and a canvas beyond the render limit fail with the user's message.
    for (const QSizeF canvas : {QSizeF(0, 0), QSizeF(-5, 10), QSizeF(qQNaN(), 10), QSizeF(1e6, 1e6),
                                QSizeF(1e300, 1e300)}) {
        const auto result =
            render(shot, solidBackdrop({1, 0, 0, 1}), MockupSettings{}, FrameStyle::none, canvas);
        ASSERT_FALSE(result) << canvas.width();
        EXPECT_EQ(result.error().message(), QStringLiteral("Image rendering failed"));
    }
    const auto noImage = render(Picture{}, solidBackdrop({1, 0, 0, 1}), MockupSettings{},
                                FrameStyle::none, QSizeF(100, 100));
    EXPECT_FALSE(noImage);
}

TEST_F(Composite, BlurRegionsLandInsideTheScreenshotAndRotationGrowsTheCanvas) {
    QImage pixels(200, 100, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::white);
    for (int x = 0; x < 200; x += 2) {
        for (int y = 0; y < 100; ++y) {
            pixels.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const Picture shot{pixels, QSizeF(200, 100)};
    BlurAnnotation blur;
    blur.bounds = QRectF(0, 0, 100, 100);
    blur.intensity = 1;
    const QSizeF canvas(300, 200);
    const auto result =
        render(shot, clearBackdrop(), noShadow(3), FrameStyle::none, canvas, {AnyAnnotation(blur)});
    ASSERT_TRUE(result);
    const QRectF r = screenshotRect(canvas, 1, QSizeF(200, 100), 32, FrameStyle::none);
    const QRgb blurred =
        result->pixels.pixel(QPoint(int(r.left() + r.width() * 0.25), int(r.center().y())));
    EXPECT_GT(qRed(blurred), 60); // stripes averaged to grey
    EXPECT_LT(qRed(blurred), 200);
    const auto rotated =
        render(shot, clearBackdrop(), noShadow(), FrameStyle::none, QSizeF(300, 200), {}, 90);
    ASSERT_TRUE(rotated);
    EXPECT_EQ(rotated->pixels.size(), QSize(200, 300));
}

// Annotations drawn on a transparent 600 x 400 picture at twice the 300 x 200 canvas.
struct AnnotationProbe : ::testing::Test {
    CanvasRenderGeometry geometry{
        QSizeF(300, 200), QSizeF(600, 400), QSizeF(300, 200), 0, FrameStyle::none, 1};
    QImage draw(std::vector<AnyAnnotation> list) {
        QImage clear(600, 400, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        auto out = annotations::renderAnnotations(clear, list, geometry, QSizeF(600, 400));
        EXPECT_TRUE(out);
        return out ? *out : QImage();
    }
};

TEST_F(AnnotationProbe, ArrowTipAndShaftEnd) {
    ArrowAnnotation arrow;
    arrow.startPoint = QPointF(50, 100);
    arrow.endPoint = QPointF(250, 100);
    arrow.controlPoints = {QPointF(150, 10)}; // ignored: always straight
    arrow.color = CodableColor{1, 0, 0, 1};
    arrow.strokeWidth = 2;
    const QImage out = draw({arrow});
    // Head 24 px (12 at s = 2) ending at x = 500; the shaft (4 px wide) starts at x = 100.
    EXPECT_EQ(qAlpha(out.pixel(497, 200)), 255);
    EXPECT_EQ(qAlpha(out.pixel(503, 200)), 0);
    EXPECT_EQ(qAlpha(out.pixel(480, 207)), 255); // the head is wider than the shaft
    EXPECT_EQ(qAlpha(out.pixel(300, 200)), 255);
    EXPECT_EQ(qAlpha(out.pixel(300, 205)), 0);
    EXPECT_EQ(qAlpha(out.pixel(95, 200)), 0); // round cap reaches only 2 px before the start
    EXPECT_EQ(qAlpha(out.pixel(300, 40)), 0); // nothing along the control point
    ArrowAnnotation dot = arrow;
    dot.endPoint = dot.startPoint;
    const QImage none = draw({dot});
    EXPECT_EQ(qAlpha(none.pixel(100, 200)), 0);
}

TEST_F(AnnotationProbe, HighlighterAndFillAlpha) {
    BrushAnnotation highlighter;
    highlighter.isHighlighter = true;
    highlighter.type = AnnotationType::highlighter;
    highlighter.points = {QPointF(20, 20), QPointF(100, 20), QPointF(180, 22)};
    highlighter.color = CodableColor{1, 0, 0, 1};
    highlighter.strokeWidth = 10;
    RectangleAnnotation fill;
    fill.bounds = QRectF(20, 100, 100, 60);
    fill.color = CodableColor{0, 0, 1, 1};
    fill.strokeWidth = 4;
    fill.fillMode = FillMode::fill;
    RectangleAnnotation both = fill;
    both.bounds = QRectF(150, 100, 100, 60);
    both.fillMode = FillMode::both;
    CircleAnnotation circle;
    circle.center = QPointF(270, 40);
    circle.radius = 20;
    circle.color = CodableColor{0, 1, 0, 1};
    circle.fillMode = FillMode::fill;
    const QImage out = draw({highlighter, fill, both, circle});
    EXPECT_NEAR(qAlpha(out.pixel(120, 40)), 102, 1); // 0.4
    EXPECT_NEAR(qRed(out.pixel(120, 40)), 102, 1);
    EXPECT_NEAR(qAlpha(out.pixel(140, 260)), 77, 1); // 0.3 fill
    EXPECT_NEAR(qAlpha(out.pixel(40, 260)), 77, 1);  // no outline in fill mode (edge at x 40)
    EXPECT_EQ(qAlpha(out.pixel(302, 260)), 255);     // outline in both mode
    EXPECT_NEAR(qAlpha(out.pixel(400, 260)), 77, 1);
    EXPECT_NEAR(qAlpha(out.pixel(540, 80)), 77, 1); // circle fill
}

TEST_F(AnnotationProbe, MarkerLabelAndMeasurementLabel) {
    NumberAnnotation marker;
    marker.center = QPointF(100, 100);
    marker.number = 7;
    marker.size = 30;
    marker.color = CodableColor{0, 0, 0, 1};
    const QImage out = draw({marker});
    // A 60 px black disc around (200, 200) with a white label in the middle.
    int white = 0;
    for (int y = 185; y < 215; ++y) {
        for (int x = 185; x < 215; ++x) {
            white += qRed(out.pixel(x, y)) > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);
    EXPECT_EQ(out.pixel(200, 173), qRgb(0, 0, 0)); // disc below the label's top
    EXPECT_EQ(qAlpha(out.pixel(200, 168)), 0);     // outside the disc

    EXPECT_DOUBLE_EQ(annotations::markerFontSize("7", 60), 33);
    EXPECT_DOUBLE_EQ(annotations::markerFontSize("12", 60), 60 * 0.4675);
    EXPECT_DOUBLE_EQ(annotations::markerFontSize("-12", 60), 60 * 0.385);

    MeasurementAnnotation measurement;
    measurement.startPoint = QPointF(50, 150);
    measurement.endPoint = QPointF(80, 190);
    measurement.color = CodableColor{1, 0, 0, 1};
    measurement.strokeWidth = 2;
    const QImage measured = draw({measurement});
    // The label box sits 16 x 2 px above the midpoint (130, 340).
    EXPECT_GT(qAlpha(measured.pixel(130, 308)), 200);
    EXPECT_EQ(annotations::measurementLabel(50), QStringLiteral("50 px"));
    EXPECT_EQ(annotations::measurementLabel(0), QStringLiteral("0 px"));
}

TEST_F(AnnotationProbe, TextIsPlainAndHugeValuesDoNotHang) {
    TextAnnotation text;
    text.bounds = QRectF(10, 10, 200, 60);
    text.text = QStringLiteral("<b>&amp;</b>");
    text.color = CodableColor{0, 0, 0, 1};
    text.fontSize = 20;
    const QImage out = draw({text});
    int inked = 0;
    for (int x = 20; x < 420; ++x) {
        inked += qAlpha(out.pixel(x, 40)) > 0 ? 1 : 0;
    }
    EXPECT_GT(inked, 40); // the markup's characters themselves are drawn
    MeasurementAnnotation longLine;
    longLine.startPoint = QPointF(-1e9, 5);
    longLine.endPoint = QPointF(1e9, 5);
    longLine.strokeWidth = 1e-9;
    TextAnnotation huge = text;
    huge.fontSize = 1e12;
    BrushAnnotation nanStroke;
    nanStroke.points = {QPointF(qQNaN(), 1), QPointF(5, 5), QPointF(1e300, 1)};
    nanStroke.strokeWidth = 3;
    draw({longLine, huge, nanStroke});
}

TEST(Rotation, CanvasSizesAndWholeTurns) {
    EXPECT_EQ(annotations::rotatedSize(QSizeF(300, 200), M_PI / 2), QSize(200, 300));
    EXPECT_EQ(annotations::rotatedSize(QSizeF(100, 100), M_PI / 4), QSize(142, 142));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    for (const double degrees : {360.0, -720.0, 0.00005}) {
        EXPECT_EQ(annotations::rotateImage(image, degrees)->cacheKey(), image.cacheKey());
    }
}

TEST(Framing, CardRadiusAndShadowTables) {
    EXPECT_DOUBLE_EQ(framing::cardCornerRadius(12, 2), 16);
    EXPECT_DOUBLE_EQ(framing::cardCornerRadius(3, 2), 0);
    EXPECT_DOUBLE_EQ(framing::cardCornerRadius(100, 2), 88);
    const DropShadow shadow = framing::shadowFor(MockupSettings{}, 2);
    EXPECT_DOUBLE_EQ(shadow.blur, 40);
    EXPECT_EQ(shadow.offset, QPointF(16, 16));
}

} // namespace

namespace {

// A picture that varies smoothly enough for two samplers of different precision to agree:
// gradients and soft stripes, with translucency that comes and goes down the rows.
QImage smoothPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int a = static_cast<int>(160 + 95 * std::pow(std::cos(y / 17.0), 2));
            const int r = static_cast<int>(127 + 120 * std::sin(x / 9.0));
            const int g = 255 * y / size.height();
            const int b = static_cast<int>(127 + 120 * std::cos((x + y) / 13.0));
            image.setPixel(x, y, qRgba(r * a / 255, g * a / 255, b * a / 255, a));
        }
    }
    return image;
}

} // namespace

// Each turned pixel is the bilinear mean of the four source pixels around its centre turned
// back, transparent beyond the source: checked against the formula in double precision on noise,
// where a sample given a neighbour's weights or pixels is far off.
TEST(Rotation, EveryTurnedPixelIsTheMeanOfItsFourNeighbours) {
    QImage picture(37, 23, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(9);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int a = y % 5 == 0 ? static_cast<int>(random() % 256) : 255;
            picture.setPixel(x, y,
                             qRgba(static_cast<int>(random() % (a + 1)),
                                   static_cast<int>(random() % (a + 1)),
                                   static_cast<int>(random() % (a + 1)), a));
        }
    }
    const auto source = [&](int i, int j, int channel) {
        if (i < 0 || j < 0 || i >= picture.width() || j >= picture.height()) {
            return 0.0;
        }
        const QRgb p = picture.pixel(i, j);
        return static_cast<double>((p >> (8 * channel)) & 0xff);
    };
    // The bitmap turned into holds an earlier picture: all of it is written.
    const auto dirtyBitmap = [](QSize size) {
        QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::magenta);
        return std::optional<QImage>(bitmap);
    };
    for (const double degrees : {7.0, -33.0, 90.5, 200.0}) {
        const auto turned = annotations::rotateImage(picture, degrees, dirtyBitmap);
        ASSERT_TRUE(turned);
        const double c = std::cos(degrees * M_PI / 180);
        const double s = std::sin(degrees * M_PI / 180);
        int worst = 0;
        for (int y = 0; y < turned->height(); ++y) {
            for (int x = 0; x < turned->width(); ++x) {
                const double dx = x + 0.5 - turned->width() / 2.0;
                const double dy = y + 0.5 - turned->height() / 2.0;
                const double u = c * dx + s * dy + picture.width() / 2.0 - 0.5;
                const double v = -s * dx + c * dy + picture.height() / 2.0 - 0.5;
                const int i = static_cast<int>(std::floor(u));
                const int j = static_cast<int>(std::floor(v));
                const double fx = u - i;
                const double fy = v - j;
                for (int channel = 0; channel < 4; ++channel) {
                    const double expected =
                        (source(i, j, channel) * (1 - fx) + source(i + 1, j, channel) * fx) *
                            (1 - fy) +
                        (source(i, j + 1, channel) * (1 - fx) +
                         source(i + 1, j + 1, channel) * fx) *
                            fy;
                    const int got = static_cast<int>((turned->pixel(x, y) >> (8 * channel)) & 0xff);
                    worst =
                        std::max(worst, static_cast<int>(std::lround(std::abs(got - expected))));
                }
            }
        }
        EXPECT_LE(worst, 2) << degrees;
    }
}

// The turned picture matches what a painter draws for the same turn: within two levels inside
// the picture (two pixels from any uncovered one), and with the same coverage along its edges.
TEST(Rotation, TurnedPictureMatchesThePaintersTurn) {
    const QImage picture = smoothPicture(QSize(240, 160));
    for (const double degrees : {7.0, -33.0, 90.0, 180.0, 251.5}) {
        const auto turned = annotations::rotateImage(picture, degrees);
        ASSERT_TRUE(turned);
        QImage painted(turned->size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::Antialiasing);
            drawRotatedImage(painter, picture, QRectF(painted.rect()), degrees * M_PI / 180);
        }
        const QRect all = painted.rect();
        const auto covered = [&](int x, int y) {
            return !all.contains(x, y) || qAlpha(painted.pixel(x, y)) > 0;
        };
        int worstInside = 0;
        double alphaTurned = 0;
        double alphaPainted = 0;
        for (int y = 0; y < all.height(); ++y) {
            for (int x = 0; x < all.width(); ++x) {
                const QRgb a = turned->pixel(x, y);
                const QRgb b = painted.pixel(x, y);
                alphaTurned += qAlpha(a);
                alphaPainted += qAlpha(b);
                const bool inside = covered(x, y) && covered(x - 2, y - 2) &&
                                    covered(x + 2, y - 2) && covered(x - 2, y + 2) &&
                                    covered(x + 2, y + 2) &&
                                    all.adjusted(2, 2, -2, -2).contains(x, y);
                if (inside) {
                    worstInside = std::max(
                        {worstInside, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                }
            }
        }
        EXPECT_LE(worstInside, 2) << degrees;
        EXPECT_NEAR(alphaTurned / alphaPainted, 1, 0.003) << degrees;
    }
}
