#include "EnhancementFixtures.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace lumadex::test {

QImage constantImage(int width, int height, QRgb premultiplied) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

QImage stepEdge(int width, int height, int left, int right, double noise) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(7);
    std::normal_distribution<double> gauss(0.0, noise > 0.0 ? noise : 1.0);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double value = x < width / 2 ? left : right;
            if (noise > 0.0) {
                value += gauss(random);
            }
            const int v = std::clamp(static_cast<int>(std::lround(value)), 0, 255);
            line[x] = qRgb(v, v, v);
        }
    }
    return image;
}

QImage lowContrastRamp(int width, int height, int low, int high) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int v = low + (high - low) * x / std::max(1, width - 1);
            line[x] = qRgb(std::min(255, v + 6), v, std::max(0, v - 6));
        }
    }
    return image;
}

QImage randomImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = byte(random);
            line[x] = qRgba(byte(random) * alpha / 255, byte(random) * alpha / 255,
                            byte(random) * alpha / 255, alpha);
        }
    }
    return image;
}

int grey(const QImage& image, int x, int y) {
    return qGreen(image.pixel(x, y));
}

Spread spread(const QImage& image, const QRect& area) {
    double sum = 0.0;
    double squares = 0.0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double v = qGray(image.pixel(x, y));
            sum += v;
            squares += v * v;
            ++count;
        }
    }
    const double mean = sum / count;
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

double meanChroma(const QImage& image, const QRect& area) {
    double sum = 0.0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = image.pixel(x, y);
            sum += std::max({qRed(px), qGreen(px), qBlue(px)}) -
                   std::min({qRed(px), qGreen(px), qBlue(px)});
            ++count;
        }
    }
    return sum / count;
}

} // namespace lumadex::test
