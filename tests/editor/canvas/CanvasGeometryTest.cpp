#include "QtPrinters.h"

#include "editor/canvas/CanvasFitting.h"
#include "editor/canvas/CanvasGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumadex {
namespace {

using namespace canvasgeometry;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CanvasGeometryTest, FitsTheCanvasIntoTheAreaLeavingThePaddingAndNeverEnlarging) {
    struct Case {
        QSizeF canvas, container, expected;
    } const cases[] = {
        {{1920, 1080}, {1000, 800}, {920, 517.5}},
        {{400, 300}, {1000, 800}, {400, 300}}, // never enlarged
        {{0, 0}, {1000, 800}, {400, 300}},     // no canvas size: the fallback
        {{-10, 300}, {1000, 800}, {400, 300}},
        {{1000, 500}, {80, 600}, {10, 5}}, // an area of 80 points: floored at 0.01
        {{1000, 500}, {50, 50}, {10, 5}},  // smaller still: never a negative size
    };
    for (const Case& c : cases) {
        const QSizeF fitted = fittedSize(c.canvas, c.container);
        EXPECT_NEAR(fitted.width(), c.expected.width(), 1e-9)
            << c.canvas.width() << " in " << c.container.width() << "x" << c.container.height();
        EXPECT_NEAR(fitted.height(), c.expected.height(), 1e-9)
            << c.canvas.width() << " in " << c.container.width() << "x" << c.container.height();
    }
}

TEST(CanvasGeometryTest, RefitsOnlyPastOnePointOfContainerChangeAndNeverDuringAGesture) {
    const QSizeF canvas(1920, 1080);
    struct Case {
        QSizeF container;
        bool dragging, resizing, refits;
    } const cases[] = {
        {{1001, 800}, false, false, false}, // exactly 1 point: no refit
        {{1000, 801}, false, false, false},
        {{1001.5, 800}, false, false, true},
        {{998.5, 800}, false, false, true},
        {{1200, 900}, true, false, false}, // moving an annotation
        {{1200, 900}, false, true, false}, // resizing through a control point
    };
    for (const Case& c : cases) {
        CanvasFitting fitting;
        fitting.refitCanvas({1000, 800}, canvas);
        EXPECT_EQ(fitting.refitCanvasIfNeeded(c.container, canvas, c.dragging, c.resizing),
                  c.refits)
            << c.container.width() << "x" << c.container.height();
    }
    CanvasFitting fitting;
    fitting.refitCanvas({1000, 800}, canvas);
    EXPECT_TRUE(fitting.refitCanvasIfNeeded({1000, 800}, {1920, 1081}, false, false))
        << "any change of the canvas size refits";
    fitting.refitCanvas({1000, 800}, {0, 0});
    EXPECT_EQ(fitting.stableScaledCanvasSize(), QSizeF(400, 300));
    EXPECT_EQ(fitting.lastCanvasSize(), QSizeF(1920, 1081)) << "kept for an empty canvas";
}

TEST(CanvasGeometryTest, UnitsPerPointAreCanvasOverDisplayedWidthOrOne) {
    EXPECT_DOUBLE_EQ(canvasUnitsPerPoint({1920, 1080}, {960, 540}), 2);
    EXPECT_DOUBLE_EQ(canvasUnitsPerPoint({1920, 1080}, {0, 540}), 1);
    EXPECT_DOUBLE_EQ(canvasUnitsPerPoint({1920, 1080}, {-5, 540}), 1);
}

CanvasInputs halfSizeInputs(double padding) {
    CanvasInputs in;
    in.canvasSize = {1000, 600};
    in.displayedSize = {500, 300};
    in.imageSize = QSizeF(1000, 600);
    in.padding = padding;
    return in;
}

TEST(CanvasGeometryTest, PaddingIsReadAsZeroToHundredInTheGeometryAndTheDisplayedPadding) {
    struct Case {
        double padding, displayed;
    } const cases[] = {{40, 20}, {150, 50}, {-5, 0}, {100, 50}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(displayedBackdropPadding(halfSizeInputs(c.padding)), c.displayed)
            << c.padding;
        EXPECT_EQ(screenshotRect(renderGeometry(halfSizeInputs(c.padding))),
                  screenshotRect(renderGeometry(halfSizeInputs(c.displayed * 2))))
            << c.padding;
    }
    // Without a screenshot: the clamped padding over the units per point; NaN counts as 0.
    CanvasInputs none = halfSizeInputs(150);
    none.imageSize.reset();
    EXPECT_FALSE(renderGeometry(none));
    EXPECT_DOUBLE_EQ(displayedBackdropPadding(none), 50);
    none.padding = nan;
    EXPECT_DOUBLE_EQ(displayedBackdropPadding(none), 0);
}

TEST(CanvasGeometryTest, TheImageRectangleIsTheScreenshotRectangleInCanvasUnits) {
    const CanvasInputs in = halfSizeInputs(40);
    const auto mapping = canvasToImageMapping(in);
    ASSERT_TRUE(mapping);
    const QRectF r = screenshotRect(renderGeometry(in));
    EXPECT_EQ(mapping->canvasSize, QSizeF(1000, 600));
    EXPECT_EQ(mapping->imageRect, QRectF(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2));
    EXPECT_DOUBLE_EQ(displayScale(renderGeometry(in)), 0.5);

    CanvasInputs none = in;
    none.imageSize.reset();
    EXPECT_FALSE(canvasToImageMapping(none));
    EXPECT_DOUBLE_EQ(displayScale(renderGeometry(none)), 1);
    CanvasInputs empty = in;
    empty.imageSize = QSizeF(0, 0);
    EXPECT_FALSE(canvasToImageMapping(empty)) << "a geometry that is not valid maps nothing";
}

TEST(CanvasGeometryTest, ShadowFollowsIntensityAndLightSourceTimesTheDisplayScale) {
    struct Case {
        ShadowIntensity intensity;
        LightSource light;
        double alpha, radius;
        QPointF offset;
    } const cases[] = {
        {ShadowIntensity::low, LightSource::topLeft, 0.15, 5, {4, 4}},
        {ShadowIntensity::medium, LightSource::center, 0.25, 10, {0, 0}},
        {ShadowIntensity::high, LightSource::bottomRight, 0.35, 15, {-4, -4}},
        {ShadowIntensity::medium, LightSource::right, 0.25, 10, {-4, 0}},
        {ShadowIntensity::medium, LightSource::top, 0.25, 10, {0, 4}},
    };
    for (const Case& c : cases) {
        MockupSettings mockup;
        mockup.shadowEnabled = true;
        mockup.shadowIntensity = c.intensity;
        mockup.lightSource = c.light;
        EXPECT_NEAR(screenshotShadowColor(mockup).alphaF(), c.alpha, 1e-3);
        EXPECT_DOUBLE_EQ(screenshotShadowRadius(mockup, 0.5), c.radius);
        EXPECT_EQ(screenshotShadowOffset(mockup, 0.5), c.offset);
    }
    MockupSettings off;
    off.shadowEnabled = false;
    EXPECT_EQ(screenshotShadowColor(off).alpha(), 0);
    EXPECT_EQ(screenshotShadowRadius(off, 1), 0);
    EXPECT_EQ(screenshotShadowOffset(off, 1), QPointF());
}

TEST(CanvasGeometryTest, ClipRadiusIsTheCornerRadiusLessFourCappedAtFortyFour) {
    struct Case {
        double corner, scale, radius;
    } const cases[] = {{2, 1, 0},   {4, 1, 0},     {12, 1, 8}, {48, 1, 44},
                       {60, 1, 44}, {60, 0.5, 22}, {-3, 1, 0}, {nan, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(screenshotClipRadius(c.corner, c.scale), c.radius) << c.corner;
    }
}

TEST(CanvasGeometryTest, ATransformWithANonFiniteNumberIsShownAsTheIdentity) {
    const ImageTransform good{{12, -4}, 2, 90};
    EXPECT_EQ(displayedTransform(good), good);
    for (const ImageTransform& bad :
         {ImageTransform{{0, 0}, nan, 0}, ImageTransform{{0, 0}, 1, inf},
          ImageTransform{{nan, 0}, 1, 0}, ImageTransform{{0, -inf}, 1, 0}}) {
        EXPECT_EQ(displayedTransform(bad), ImageTransform{});
    }
}

} // namespace
} // namespace lumadex
