// The placeholder looks of a blur region by type and intensity, probed pixel by pixel, and the
// preview of a region being dragged out with the blur tool.
#include "RenderProbe.h"

#include "editor/annotation-views/BlurDrawingPreview.h"
#include "editor/annotation-views/GaussianBlurEffectView.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The alpha of layers stacked at these opacities.
double stacked(std::initializer_list<double> opacities) {
    double through = 1;
    for (double opacity : opacities) {
        through *= 1 - opacity;
    }
    return 1 - through;
}

QImage placeholder(QRectF rect, BlurType type, double intensity) {
    return test::renderItem(new GaussianBlurEffectView(rect, 5, type, intensity, std::nullopt),
                            {120, 120});
}

TEST(BlurPlaceholder, EachTypeStacksItsLayersAtTheirOpacities) {
    struct Probe {
        QPoint at;
        double alpha;
    };
    struct Case {
        const char* name;
        BlurType type;
        double intensity;
        QRectF rect;
        std::vector<Probe> probes;
    };
    const double even0 = stacked({0.3, 0.2});
    const double odd0 = stacked({0.3, 0.4});
    // clang-format off
    const std::vector<Case> cases = {
        {"solid at 0", BlurType::solid, 0, {0, 0, 100, 100}, {{{50, 50}, 0.7}}},
        {"solid at 1", BlurType::solid, 1, {0, 0, 100, 100}, {{{50, 50}, 1.0}}},
        // Cells of 4: the top-left cell is the lighter one, and no purple at 0.
        {"pixelate at 0", BlurType::pixelate, 0, {0, 0, 100, 100},
         {{{1, 1}, even0}, {{5, 1}, odd0}, {{9, 1}, even0}, {{5, 5}, even0}}},
        // Cells of 32 under purple at 0.1.
        {"pixelate at 1", BlurType::pixelate, 1, {0, 0, 100, 100},
         {{{1, 1}, stacked({0.3, 0.2, 0.1})}, {{31, 1}, stacked({0.3, 0.2, 0.1})},
          {{33, 1}, stacked({0.3, 0.4, 0.1})}}},
        // Smaller than one cell: one cell, and nothing outside the view.
        {"pixelate, tiny", BlurType::pixelate, 0, {0, 0, 3, 3},
         {{{1, 1}, even0}, {{2, 2}, even0}, {{4, 1}, 0}}},
        // The material alone at 0; at 1 and beyond, the grey stays at 0.4 while the gradient
        // (0.1 i at the corner) grows.
        {"gaussian at 0", BlurType::gaussian, 0, {0, 0, 100, 100}, {{{0, 0}, 0.35}}},
        {"gaussian at 1", BlurType::gaussian, 1, {0, 0, 100, 100},
         {{{0, 0}, stacked({0.35, 0.1, 0.4})}}},
        {"gaussian at 2", BlurType::gaussian, 2, {0, 0, 100, 100},
         {{{0, 0}, stacked({0.35, 0.2, 0.4})}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = placeholder(c.rect, c.type, c.intensity);
        for (const Probe& probe : c.probes) {
            EXPECT_NEAR(test::alphaAt(image, probe.at), probe.alpha, 2 * test::oneStep)
                << probe.at.x() << ", " << probe.at.y();
        }
    }
}

TEST(BlurPlaceholder, TheVisibleAreaMasksTheLook) {
    const QImage image = test::renderItem(
        new GaussianBlurEffectView({10, 10, 80, 40}, 5, BlurType::solid, 1, QRectF(0, 0, 50, 100)));
    EXPECT_EQ(test::alphaBounds(image), QRect(10, 10, 40, 40));
}

TEST(BlurDrawingPreview, TheDraggedRectangleInAnyDirectionWithADashedOutline) {
    const QImage forward = test::renderItem(new BlurDrawingPreview({40, 30}, {140, 90}));
    const QImage backward = test::renderItem(new BlurDrawingPreview({140, 90}, {40, 30}));
    EXPECT_EQ(forward, backward) << "up and left gives the same rectangle";
    EXPECT_EQ(test::alphaBounds(forward), QRect(39, 29, 102, 62)) << "the line straddles the edge";

    // Just outside the top edge only the outline shows: 5 on, 3 off, from the corner, at
    // 0.9 × 0.8 of the accent colour.
    EXPECT_NEAR(test::alphaAt(forward, {42, 29}), 0.72, 2 * test::oneStep);
    EXPECT_EQ(test::alphaAt(forward, {46, 29}), 0);
    EXPECT_NEAR(test::alphaAt(forward, {50, 29}), 0.72, 2 * test::oneStep);
    // Inside, the gaussian look at 0.5, at 0.9.
    EXPECT_NEAR(test::alphaAt(forward, {90, 60}), 0.9 * stacked({0.35, 0.1, 0.2}),
                3 * test::oneStep);

    EXPECT_TRUE(
        test::alphaBounds(test::renderItem(new BlurDrawingPreview({50, 50}, {50, 50}))).isEmpty())
        << "an empty drag shows nothing";
}

} // namespace
} // namespace lumadex
