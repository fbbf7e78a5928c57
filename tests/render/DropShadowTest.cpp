// Drop shadows: the card's shadow computed from its rounded outline and any shape's shadow
// blurred at reduced resolution must match blurring the whole mask at full resolution, and
// leaving out the shadow under the opaque shape must change nothing once the shape is drawn.
#include "render/DropShadow.h"
#include "render/ImageFilters.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace lumadex {
namespace {

QImage transparentCanvas(QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage noiseCanvas(QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(4);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = qRgba(random() % 256, random() % 256, random() % 256, 255);
        }
    }
    return canvas;
}

void paintRoundedRect(QPainter& painter, const QRectF& rect, double radius) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect, radius, radius);
}

// The shadow as it was first made: the card painted into a mask reaching well beyond the
// canvas, the whole mask blurred at full resolution, shaded and laid down at the offset.
QImage wholeMaskShadow(QSize canvas, const QRectF& card, double radius, const DropShadow& shadow) {
    const double sigma = shadow.blur / 2;
    const int margin = gaussianBlurMargin(sigma) + 40;
    QImage mask = transparentCanvas(canvas + QSize(2 * margin, 2 * margin));
    {
        QPainter painter(&mask);
        paintRoundedRect(painter, card.translated(margin, margin), radius);
    }
    QImage blurred = gaussianBlur(mask, sigma, BlurEdge::transparent);
    for (int y = 0; y < blurred.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x) {
            row[x] = qRgba(0, 0, 0, static_cast<int>(std::lround(qAlpha(row[x]) * shadow.opacity)));
        }
    }
    QImage out = transparentCanvas(canvas);
    QPainter painter(&out);
    painter.drawImage(QPointF(-margin, -margin) + shadow.offset, blurred);
    return out;
}

int largestAlphaDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
        }
    }
    return largest;
}

struct ShadowCase {
    double blur; // sigma is half of it: the card shadows of 1x and 2x screens
    QRectF card;
    double radius;
    QPointF offset; // where the light source puts the shadow
};

const ShadowCase kShadowCases[] = {
    {20, QRectF(60, 50, 500, 300), 8, QPointF(8, 8)},
    {40, QRectF(60, 50, 500, 300), 16, QPointF(16, 16)},
    {60, QRectF(100.5, 80.25, 300.5, 200.75), 88, QPointF(-16, 0)},
    {60, QRectF(-40, -30, 700, 480), 0, QPointF(0, -16)}, // beyond the canvas on every side
    {40, QRectF(200, 150, 40, 30), 12, QPointF(16, -16)}, // smaller than the blur
    {10, QRectF(30, 40, 120, 90), 44, QPointF(0, 0)},     // corners as large as they go
    {30, QRectF(300, 200, 250, 180), 24.5, QPointF(8, 0)},
};

TEST(DropShadow, BothShadowsMatchTheWholeMaskBlurredAtFullResolution) {
    const QSize canvasSize(640, 420);
    for (const ShadowCase& c : kShadowCases) {
        const DropShadow shadow{c.blur, 0.6, c.offset};
        const QImage reference = wholeMaskShadow(canvasSize, c.card, c.radius, shadow);

        QImage card = transparentCanvas(canvasSize);
        {
            QPainter painter(&card);
            drawRoundedRectShadow(painter, c.card, c.radius, shadow);
        }
        // The same card as an image shape reaching 100 pixels beyond the canvas.
        QImage shape = transparentCanvas(canvasSize + QSize(200, 200));
        {
            QPainter painter(&shape);
            paintRoundedRect(painter, c.card.translated(100, 100), c.radius);
        }
        QImage shaped = transparentCanvas(canvasSize);
        {
            QPainter painter(&shaped);
            drawShadow(painter, shape, QRectF(QPointF(-100, -100), QSizeF(shape.size())), shadow);
        }
        EXPECT_LE(largestAlphaDifference(card, reference), 2)
            << "card: blur " << c.blur << " radius " << c.radius << " at " << c.card.x();
        EXPECT_LE(largestAlphaDifference(shaped, reference), 2)
            << "shape: blur " << c.blur << " radius " << c.radius << " at " << c.card.x();
    }
}

TEST(DropShadow, TheInteriorOfALargeCardIsTheFullOpacity) {
    QImage canvas = transparentCanvas(QSize(640, 420));
    {
        QPainter painter(&canvas);
        drawRoundedRectShadow(painter, QRectF(60, 50, 500, 300), 12, DropShadow{30, 0.6, {0, 8}});
    }
    EXPECT_EQ(qAlpha(canvas.pixel(320, 210)), 153);
}

TEST(DropShadow, ACardFarLargerThanTheCanvasShadowsItEvenly) {
    // The card's interior lies far outside the integer range; only the canvas part counts.
    QImage canvas = transparentCanvas(QSize(200, 100));
    {
        QPainter painter(&canvas);
        drawRoundedRectShadow(painter, QRectF(-1e12, -1e12, 3e12, 3e12), 20,
                              DropShadow{30, 0.5, QPointF(0, 8)});
    }
    EXPECT_EQ(qAlpha(canvas.pixel(0, 0)), 128);
    EXPECT_EQ(qAlpha(canvas.pixel(199, 99)), 128);
}

TEST(DropShadow, LeavingOutTheShadowUnderTheShapeChangesNothingOnceTheShapeIsDrawn) {
    const QSize size(480, 360);
    // A window-like shape with a transparent hole, whose shadow must still show through it.
    QImage window = transparentCanvas(QSize(300, 200));
    {
        QPainter painter(&window);
        paintRoundedRect(painter, QRectF(0, 0, 300, 200), 10);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(QRect(100, 60, 80, 50), Qt::transparent);
    }
    const QRectF card(90.5, 70.25, 300, 200);
    const QRectF windowTarget(90, 70, 300, 200);
    const DropShadow shadow{40, 0.35, QPointF(16, 16)};
    const auto drawCard = [&](ShadowUnderShape under) {
        QImage canvas = noiseCanvas(size);
        QPainter painter(&canvas);
        drawRoundedRectShadow(painter, card, 16, shadow, under);
        paintRoundedRect(painter, card, 16);
        painter.end();
        return canvas;
    };
    const auto drawWindow = [&](ShadowUnderShape under) {
        QImage canvas = noiseCanvas(size);
        QPainter painter(&canvas);
        drawShadow(painter, window, windowTarget, shadow, under);
        painter.drawImage(windowTarget, window);
        painter.end();
        return canvas;
    };
    EXPECT_EQ(drawCard(ShadowUnderShape::skipped), drawCard(ShadowUnderShape::painted));
    EXPECT_EQ(drawWindow(ShadowUnderShape::skipped), drawWindow(ShadowUnderShape::painted));
}

TEST(DropShadow, AClipOrAnotherModeIsRespected) {
    const QImage canvas = noiseCanvas(QSize(300, 200));
    const DropShadow shadow{20, 0.5, QPointF(8, 8)};
    QImage clipped = canvas;
    {
        QPainter painter(&clipped);
        painter.setClipRect(QRect(0, 0, 150, 200));
        drawRoundedRectShadow(painter, QRectF(40, 40, 200, 100), 8, shadow);
    }
    EXPECT_EQ(clipped.copy(150, 0, 150, 200), canvas.copy(150, 0, 150, 200));
    EXPECT_NE(clipped.copy(0, 0, 150, 200), canvas.copy(0, 0, 150, 200));
    // A clip off whole pixels covers what the painter covers for it: columns 10 to 150 here.
    QImage fractional = canvas;
    {
        QPainter painter(&fractional);
        painter.setClipRect(QRectF(10.4, 0, 140.2, 200));
        drawRoundedRectShadow(painter, QRectF(40, 40, 200, 100), 8, shadow);
    }
    EXPECT_NE(fractional.pixel(150, 100), canvas.pixel(150, 100));
    EXPECT_EQ(fractional.copy(151, 0, 149, 200), canvas.copy(151, 0, 149, 200));
    QImage faded = canvas;
    QImage full = canvas;
    {
        QPainter painter(&faded);
        painter.setOpacity(0.5);
        drawRoundedRectShadow(painter, QRectF(40, 40, 200, 100), 8, shadow);
        QPainter other(&full);
        drawRoundedRectShadow(other, QRectF(40, 40, 200, 100), 8, shadow);
    }
    // Half the opacity darkens a pixel under the shadow's full strength about half as much.
    const int base = qRed(canvas.pixel(140, 100));
    const int half = base - qRed(faded.pixel(140, 100));
    const int whole = base - qRed(full.pixel(140, 100));
    EXPECT_NEAR(half * 2, whole, 3);
}

} // namespace
} // namespace lumadex
