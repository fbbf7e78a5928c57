// The rounded card's shadow blurs only the band around its opaque interior; the result must be
// what blurring the whole mask gives.
#include "render/DropShadow.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lumadex {
namespace {

QImage transparentCanvas(QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// The largest difference of alpha between two images of one size.
int largestAlphaDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
        }
    }
    return largest;
}

TEST(DropShadow, TheCardShadowEqualsTheShadowOfItsWholeMask) {
    struct Case {
        double blur; // the shadow's blur; sigma is half of it
        QRectF card;
        double radius;
        int tolerance; // reduced-resolution blurs resample each band on its own grid
    };
    const Case cases[] = {
        {30, QRectF(60, 50, 500, 300), 12, 0},
        {30, QRectF(-40, -30, 700, 480), 0, 0}, // beyond the canvas on every side
        {10, QRectF(100.5, 80.25, 300.5, 200.75), 24.5, 0},
        {160, QRectF(80, 60, 460, 300), 16, 2},
        {30, QRectF(200, 150, 40, 30), 12, 0}, // too small for an untouched interior
    };
    for (const Case& c : cases) {
        const DropShadow shadow{c.blur, 0.6, QPointF(0, 8)};
        QImage banded = transparentCanvas(QSize(640, 420));
        {
            QPainter painter(&banded);
            drawRoundedRectShadow(painter, c.card, c.radius, shadow);
        }
        // The same card as an image shape, which blurs its whole mask. The shape reaches 100
        // pixels beyond the canvas so a card cut by the canvas edge is whole in it too.
        QImage shape = transparentCanvas(QSize(840, 620));
        {
            QPainter painter(&shape);
            painter.translate(100, 100);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(c.card, c.radius, c.radius);
        }
        QImage whole = transparentCanvas(QSize(640, 420));
        {
            QPainter painter(&whole);
            drawShadow(painter, shape, QRectF(-100, -100, 840, 620), shadow);
        }
        EXPECT_LE(largestAlphaDifference(banded, whole), c.tolerance)
            << "blur " << c.blur << " card " << c.card.x() << "," << c.card.y();
        if (c.blur <= 30 && c.card.contains(QRectF(280, 170, 80, 80))) {
            EXPECT_EQ(qAlpha(banded.pixel(320, 210)), 153) << "the interior is the full 0.6";
        }
    }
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

} // namespace
} // namespace lumadex
