// The previews drawn with the toolkit: the pattern-type sketches counted shape by shape and in
// pixels, empty canvases, the effect-preset layers and the gradient swatches.
#include "editor/backdrop/PreviewSketches.h"
#include "editor/backdrop/EnhancedGradientPicker.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <queue>

namespace lumadex::test {
namespace {

const QSizeF thumbnail(60, 44);

// Connected groups of painted pixels (4-neighbourhood).
int paintedComponents(const QImage& image) {
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    int components = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto index = [&](int px, int py) {
                return static_cast<std::size_t>(py * image.width() + px);
            };
            if (seen[index(x, y)] || qAlpha(image.pixel(x, y)) == 0) {
                continue;
            }
            ++components;
            std::queue<QPoint> open;
            open.push({x, y});
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (image.rect().contains(n) && !seen[index(n.x(), n.y())] &&
                        qAlpha(image.pixel(n)) != 0) {
                        seen[index(n.x(), n.y())] = true;
                        open.push(n);
                    }
                }
            }
        }
    }
    return components;
}

QImage clearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(PatternSketchTest, EachSketchDrawsItsShapesAtSixtyByFortyFour) {
    struct Case {
        PatternType type;
        std::size_t shapes;
        bool stroked;
        double lineWidth;
    };
    const Case cases[] = {
        {PatternType::none, 0, true, 1},     {PatternType::circles, 3, true, 1},
        {PatternType::waves, 4, true, 1},    {PatternType::dots, 35, false, 1},
        {PatternType::rays, 8, true, 1},     {PatternType::grid, 7 + 5, true, 0.5},
        {PatternType::stripes, 25, true, 1}, {PatternType::noise, 30, false, 1},
    };
    for (const Case& c : cases) {
        const PatternSketch sketch = patternSketch(c.type, thumbnail);
        EXPECT_EQ(sketch.shapes.size(), c.shapes) << rawValue(c.type);
        if (c.shapes > 0) {
            EXPECT_EQ(sketch.stroked, c.stroked) << rawValue(c.type);
            EXPECT_EQ(sketch.lineWidth, c.lineWidth) << rawValue(c.type);
        }
    }
}

TEST(PatternSketchTest, TheGeometryFollowsTheCanvas) {
    const PatternSketch circles = patternSketch(PatternType::circles, thumbnail);
    EXPECT_NEAR(circles.shapes[0].path.boundingRect().width(), 2 * 17.6, 1e-9);
    EXPECT_EQ(circles.shapes[0].path.boundingRect().center(), QPointF(30, 22));
    const PatternSketch grid = patternSketch(PatternType::grid, thumbnail);
    for (std::size_t i = 0; i < 7; ++i) {
        const QRectF line = grid.shapes[i].path.boundingRect();
        EXPECT_EQ(line.left(), 10.0 * static_cast<double>(i)) << "vertical lines first";
        EXPECT_EQ(line.width(), 0);
    }
    const PatternSketch stripes = patternSketch(PatternType::stripes, thumbnail);
    EXPECT_EQ(stripes.shapes.front().path.elementAt(0).x, -44);
    EXPECT_EQ(stripes.shapes.back().path.elementAt(0).x, 100);
    const PatternSketch waves = patternSketch(PatternType::waves, thumbnail);
    // The start and the points x = 0, 2, ... 60; the toolkit merges the line to x = 0, which
    // does not move from the start.
    EXPECT_EQ(waves.shapes[0].path.elementCount(), 31);
    EXPECT_EQ(waves.shapes[0].path.elementAt(30).x, 60);
    EXPECT_NEAR(waves.shapes[3].path.elementAt(0).y, 35.2, 1e-9);
    for (const SketchShape& dot : patternSketch(PatternType::noise, thumbnail).shapes) {
        const QRectF box = dot.path.boundingRect();
        EXPECT_TRUE(QRectF(QPointF(0, 0), thumbnail).contains(box.topLeft()));
        EXPECT_GE(dot.opacity, 0.1);
        EXPECT_LE(dot.opacity, 0.25);
    }
}

TEST(PatternSketchTest, TheDotsArePaintedAsThirtyFiveSeparateDots) {
    QImage image = clearImage(thumbnail.toSize());
    QPainter painter(&image);
    paintPatternSketch(painter, PatternType::dots, QRectF(QPointF(0, 0), thumbnail));
    painter.end();
    EXPECT_EQ(paintedComponents(image), 35);
}

TEST(PatternSketchTest, EmptyOrNegativeCanvasesDrawNothing) {
    for (QSizeF size : {QSizeF(0, 0), QSizeF(0, 44), QSizeF(60, 0), QSizeF(-5, 44)}) {
        for (PatternType type : allPatternTypes) {
            EXPECT_TRUE(patternSketch(type, size).shapes.empty()) << rawValue(type);
            QImage image = clearImage(QSize(8, 8));
            QPainter painter(&image);
            paintPatternTypeThumbnail(painter, type, QRectF(QPointF(2, 2), size));
            paintOverlayTypeThumbnail(painter, OverlayType::vignette, QRectF(QPointF(2, 2), size));
            paintEffectPresetThumbnail(painter, EffectPreset{{}, {}, 5, 100, 150},
                                       QRectF(QPointF(2, 2), size));
            painter.end();
            EXPECT_EQ(paintedComponents(image), 0) << size.width() << "x" << size.height();
        }
    }
}

TEST(EffectPreviewTest, VeilAndSpeckleCountsFollowThePreset) {
    EXPECT_DOUBLE_EQ(veilOpacity(5), 0.25);
    EXPECT_DOUBLE_EQ(veilOpacity(0.5), 0.115);
    struct Case {
        double intensity;
        int speckles;
    };
    for (const Case c : {Case{0.01, 0}, Case{0.05, 2}, Case{0.15, 7}, Case{0.3, 15}, Case{1, 50},
                         Case{std::nan(""), 0}}) {
        EXPECT_EQ(speckleCount(c.intensity), c.speckles) << c.intensity;
    }
}

TEST(GradientSwatchTest, TheSwatchIsPaintedByTheRenderersGradientFromItsStartPoint) {
    for (const GradientPreset& preset : GradientPreset::allPresets()) {
        const QSize size(80, 36);
        const QImage swatch = gradientSwatchImage(preset, size);
        ASSERT_EQ(swatch.size(), size);
        const QPoint start(std::clamp(static_cast<int>(preset.startPoint.x * 79), 0, 79),
                           std::clamp(static_cast<int>(preset.startPoint.y * 35), 0, 35));
        const QColor pixel = swatch.pixelColor(start);
        const CodableColor& first = preset.colors.front();
        EXPECT_NEAR(pixel.redF(), first.red, 0.05) << qPrintable(preset.id);
        EXPECT_NEAR(pixel.greenF(), first.green, 0.05) << qPrintable(preset.id);
        EXPECT_NEAR(pixel.blueF(), first.blue, 0.05) << qPrintable(preset.id);
    }
    EXPECT_TRUE(gradientSwatchImage(GradientPreset::allPresets().front(), QSize()).isNull());
}

} // namespace
} // namespace lumadex::test
