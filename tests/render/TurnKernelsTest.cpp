// The kernel that samples the turned picture's interior four pixels a step agrees bit for bit
// with the one that samples a pixel at a time.

#include "render/ImageRotationKernels.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstring>
#include <random>
#include <vector>

using namespace lumadex;

namespace {

// Noise with translucent rows, in a bitmap whose rows may carry unused pixels at their ends:
// a sample given a neighbour's weights or pixels, or a row read with the wrong stride, differs.
struct NoisePicture {
    std::vector<uchar> memory;
    QImage image;

    NoisePicture(QSize size, int rowPadding, unsigned seed) {
        const int stride = (size.width() + rowPadding) * 4;
        memory.assign(static_cast<std::size_t>(stride) * size.height(), 0x5a);
        image = QImage(memory.data(), size.width(), size.height(), stride,
                       QImage::Format_ARGB32_Premultiplied);
        std::mt19937 random(seed);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int a = y % 3 == 0 ? static_cast<int>(random() % 256) : 255;
                const auto level = [&] { return static_cast<int>(random() % (a + 1)); };
                image.setPixel(x, y, qRgba(level(), level(), level(), a));
            }
        }
    }
};

// Where two turned pictures first differ, for the failure message.
QString firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

} // namespace

TEST(TurnKernels, FourAtATimeTurnsToTheSamePixelsAsOnePixelAtATime) {
    struct Case {
        QSize picture;
        int rowPadding;
        QSize target;
        double degrees;
    };
    const Case cases[] = {
        {{700, 500}, 0, {780, 590}, 7},     // the composite's usual small turn
        {{700, 500}, 0, {727, 536}, -3},    // turned the other way
        {{301, 203}, 13, {340, 320}, 90.5}, // columns become rows; padded rows
        {{301, 203}, 13, {330, 240}, 200},  // upside down: positions step backwards
        {{64, 9}, 3, {60, 60}, 45},         // rows shorter than a step of four at the edges
        {{37, 23}, 0, {20, 12}, 30},        // the target smaller than the picture
        {{2, 2}, 1, {8, 8}, 10},            // the smallest picture with an interior
    };
    if (!hasTurnKernel(TurnKernel::sse2)) {
        GTEST_SKIP() << "only one kernel in this build";
    }
    unsigned seed = 1;
    for (const Case& c : cases) {
        const NoisePicture picture(c.picture, c.rowPadding, seed++);
        const double radians = c.degrees * M_PI / 180;
        QImage expected(c.target, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::magenta);
        drawTurnedImage(picture.image, expected, radians, TurnKernel::onePixel);
        QImage turned(c.target, QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::magenta);
        drawTurnedImage(picture.image, turned, radians, TurnKernel::sse2);
        EXPECT_TRUE(turned == expected)
            << c.degrees << " degrees: " << firstDifference(turned, expected).toStdString();
    }
}
