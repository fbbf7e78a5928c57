// Where the eyedropper reads through the canvas's zoom, pan and rotation, and where it places
// its magnifier beside the pointer.
#include "editor/colors/EyedropperGeometry.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using eyedropper::CanvasLayout;

constexpr double near = 1e-6;

void expectNear(std::optional<QPointF> actual, std::optional<QPointF> expected, const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (actual) {
        EXPECT_NEAR(actual->x(), expected->x(), near) << what;
        EXPECT_NEAR(actual->y(), expected->y(), near) << what;
    }
}

TEST(EyedropperGeometryTest, ViewPointsMapThroughTheCanvasToImagePoints) {
    const QSizeF view(800, 600);
    const QRectF screenshot(100, 50, 600, 500);
    const QSizeF image(1200, 1000);
    const CanvasLayout identity{{1, 0, {0, 0}}, {800, 600}, screenshot};
    const CanvasLayout panned{{1, 0, {50, 0}}, {800, 600}, screenshot};
    const struct {
        const char* what;
        CanvasLayout layout;
        QPointF pointer;
        std::optional<QPointF> expected;
    } cases[] = {
        {"centre", identity, {400, 300}, QPointF(600, 500)},
        {"top-left corner", identity, {100, 50}, QPointF(0, 999.999999)},
        {"excluded right edge", identity, {700, 300}, std::nullopt},
        {"excluded bottom edge", identity, {400, 550}, std::nullopt},
        {"bottom row", identity, {400, 549.9999}, QPointF(600, 1000 * (1 - 0.999999))},
        {"pan", panned, {450, 300}, QPointF(600, 500)},
        {"empty screenshot",
         {{1, 0, {0, 0}}, {800, 600}, QRectF(100, 50, 0, 500)},
         {400, 300},
         std::nullopt},
        {"zero scale", {{0, 0, {0, 0}}, {800, 600}, screenshot}, {400, 300}, std::nullopt},
        {"empty canvas", {{1, 0, {0, 0}}, {0, 600}, screenshot}, {400, 300}, std::nullopt},
    };
    for (const auto& c : cases) {
        expectNear(eyedropper::imagePoint(c.pointer, view, c.layout, image), c.expected, c.what);
    }
}

TEST(EyedropperGeometryTest, ZoomAndRotationInvertAboutTheViewCentre) {
    const QSizeF view(800, 600);
    const CanvasLayout zoomed{{2, 0, {0, 0}}, {400, 300}, QRectF(0, 0, 400, 300)};
    expectNear(eyedropper::canvasPoint({400, 300}, view, zoomed), QPointF(200, 150), "zoom centre");
    expectNear(eyedropper::canvasPoint({600, 300}, view, zoomed), QPointF(300, 150), "zoom right");
    const CanvasLayout rotated{{1, 90, {0, 0}}, {800, 600}, QRectF(0, 0, 800, 600)};
    expectNear(eyedropper::canvasPoint({500, 300}, view, rotated), QPointF(400, 200), "rotation");
}

TEST(EyedropperGeometryTest, TheMagnifierSitsBesideThePointerAndFlipsAtTheEdges) {
    const struct {
        QSizeF view;
        QPointF pointer;
        QPointF centre;
    } cases[] = {
        {{800, 600}, {400, 300}, {470, 215}},
        {{800, 600}, {750, 300}, {680, 215}},
        {{800, 600}, {400, 50}, {470, 135}},
        // Too small for either side: both flips are undone.
        {{120, 150}, {30, 30}, {100, -55}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eyedropper::magnifierCentre(c.pointer, c.view), c.centre)
            << c.pointer.x() << ", " << c.pointer.y();
    }
}

} // namespace
} // namespace lumadex
