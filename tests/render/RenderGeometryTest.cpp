#include "model/CanvasToImageMapping.h"
#include "model/geometry.h"
#include "render/CanvasRenderGeometry.h"
#include "render/RenderLimits.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lumadex;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

CanvasRenderGeometry geometryOf(QSizeF image, double padding, FrameStyle style, double scale = 1,
                                QSizeF target = {1600, 1200}) {
    return {QSizeF(800, 600), target, image, padding, style, scale};
}

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_TRUE(geometry::sameValue(actual, expected))
        << "got (" << actual.x() << ", " << actual.y() << ", " << actual.width() << ", "
        << actual.height() << ")";
}

struct ScreenshotRectCase {
    const char* name;
    CanvasRenderGeometry geometry;
    QRectF expected;
};

} // namespace

TEST(CanvasRenderGeometry, ScreenshotRectTable) {
    const ScreenshotRectCase cases[] = {
        {"wide image, macOS", geometryOf({1000, 500}, 40, FrameStyle::macOS), {80, 268, 1440, 720}},
        {"tall image, macOS", geometryOf({600, 1200}, 40, FrameStyle::macOS), {554, 136, 492, 984}},
        {"none fills the target", geometryOf({4, 3}, 0, FrameStyle::none), {0, 0, 1600, 1200}},
        {"padding 150 acts as 100", geometryOf({4, 3}, 150, FrameStyle::none),
         geometryOf({4, 3}, 100, FrameStyle::none).screenshotRect()},
        {"padding -5 acts as 0", geometryOf({4, 3}, -5, FrameStyle::none), {0, 0, 1600, 1200}},
        {"padding NaN acts as 100", geometryOf({4, 3}, kNotANumber, FrameStyle::none),
         geometryOf({4, 3}, 100, FrameStyle::none).screenshotRect()},
        {"negative frame scale reserves no title bar",
         geometryOf({4, 3}, 0, FrameStyle::macOS, -1),
         {0, 0, 1600, 1200}},
        {"stack reserves the macOS bar",
         geometryOf({1000, 500}, 40, FrameStyle::stack),
         {80, 268, 1440, 720}},
        {"stack2 reserves the macOS bar",
         geometryOf({1000, 500}, 40, FrameStyle::stack2),
         {80, 268, 1440, 720}},
        // safari: tv = 88, available 1440 x 952, fitted 1440 x 720, y = 80 + 88 + 116.
        {"safari", geometryOf({1000, 500}, 40, FrameStyle::safari), {80, 284, 1440, 720}},
        // Padding 100 leaves 1200 x 800; arc bar 80 takes 720 of the height: 4:3 image 960 x 720.
        {"arc", geometryOf({4, 3}, 100, FrameStyle::arc), {320, 280, 960, 720}},
        {"padding eats the width",
         CanvasRenderGeometry{QSizeF(150, 600), QSizeF(1600, 1200), QSizeF(4, 3), 100,
                              FrameStyle::none, 1},
         {0, 0, 0, 0}},
        {"title bar taller than the room",
         geometryOf({4, 3}, 0, FrameStyle::windows, 1000),
         {0, 0, 0, 0}},
        {"zero image height", geometryOf({1000, 0}, 40, FrameStyle::macOS), {0, 0, 0, 0}},
        {"infinite target width",
         geometryOf({1000, 500}, 40, FrameStyle::macOS, 1, {kInfinity, 1200}),
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(c.geometry.screenshotRect(), c.expected);
    }
}

TEST(CanvasRenderGeometry, InvalidGeometryFallsBackToUnscaledValues) {
    const CanvasRenderGeometry invalid = geometryOf({1000, 0}, 150, FrameStyle::macOS);
    EXPECT_FALSE(invalid.isValid());
    EXPECT_EQ(invalid.scaledPadding(), QPointF(100, 100));
    expectRect(invalid.convertRect({40, 60, -30, -40}), {10, 20, 30, 40});

    const CanvasRenderGeometry tiny{
        QSizeF(5e-324, 5e-324), QSizeF(1, 1), QSizeF(1, 1), 0, FrameStyle::none, 1};
    EXPECT_TRUE(tiny.isValid());
}

TEST(CanvasRenderGeometry, ConvertRectScalesAndStandardises) {
    const CanvasRenderGeometry g = geometryOf({1000, 500}, 40, FrameStyle::macOS);
    EXPECT_EQ(g.scaledPadding(), QPointF(80, 80));
    expectRect(g.convertRect({10, 20, 30, 40}), {20, 40, 60, 80});
    expectRect(g.convertRect({40, 60, -30, -40}), {20, 40, 60, 80});
}

TEST(CanvasToImageMapping, MapsAndRejects) {
    const CanvasToImageMapping mapping{QSizeF(1000, 500), QRectF(10, 20, 2000, 1000)};
    expectRect(*mapping.mapRect({100, 50, 30, 40}), {210, 120, 60, 80});
    expectRect(*mapping.mapRect({130, 90, -30, -40}), {210, 120, 60, 80});

    EXPECT_FALSE((CanvasToImageMapping{QSizeF(0, 500), QRectF(0, 0, 10, 10)}.mapRect({})));
    EXPECT_FALSE((CanvasToImageMapping{QSizeF(10, 10), QRectF(kInfinity, 0, 10, 10)}.mapRect({})));
    EXPECT_FALSE((CanvasToImageMapping{QSizeF(10, 10), QRectF(0, 0, 10, 0)}.mapRect({})));
}

TEST(RenderLimits, RejectsTargetsAbove2To28Pixels) {
    EXPECT_EQ(renderPixelSize({16384, 16384}).value(), QSize(16384, 16384)); // exactly 2^28
    EXPECT_EQ(renderPixelSize({16384, 16385}).error(), ExportError::renderingFailed());
    EXPECT_EQ(renderPixelSize({1e300, 1}).error(), ExportError::renderingFailed());
    EXPECT_EQ(renderPixelSize({kInfinity, 10}).error(), ExportError::renderingFailed());
    EXPECT_EQ(renderPixelSize({kNotANumber, 10}).error(), ExportError::renderingFailed());
    EXPECT_EQ(renderPixelSize({0.2, 2.5}).value(), QSize(1, 3)); // at least 1, halves away
}
