#include "editor/backdrop/AutoColorMatchService.h"

#include <QHash>
#include <QString>

#include <algorithm>

namespace lumadex {

namespace {

constexpr int maximumSide = 100;
constexpr int samplesPerSide = 20;
constexpr int levels = 8;

int quantised(int channel) {
    return static_cast<int>(channel / 255.0 * levels);
}

} // namespace

std::vector<AutoColorMatchService::ColorBucket>
AutoColorMatchService::colorBuckets(const QImage& image) {
    std::vector<ColorBucket> buckets;
    if (image.isNull()) {
        return buckets;
    }
    const int shorter = std::min(image.width(), image.height());
    const int side = std::min(shorter, maximumSide);
    const int step = shorter >= samplesPerSide ? side / samplesPerSide : 1;
    const QImage sample = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // Key to bucket index: the buckets stay in first-seen order for the stable sort.
    QHash<QString, std::size_t> indexOfKey;
    for (int x = 0; x < sample.width(); x += step) {
        for (int y = 0; y < sample.height(); y += step) {
            const QRgb pixel = sample.pixel(x, y);
            const QString key = QStringLiteral("%1,%2,%3")
                                    .arg(quantised(qRed(pixel)))
                                    .arg(quantised(qGreen(pixel)))
                                    .arg(quantised(qBlue(pixel)));
            if (const auto found = indexOfKey.constFind(key); found != indexOfKey.cend()) {
                ++buckets[*found].count;
                continue;
            }
            indexOfKey.insert(key, buckets.size());
            buckets.push_back({CodableColor{qRed(pixel) / 255.0, qGreen(pixel) / 255.0,
                                            qBlue(pixel) / 255.0, qAlpha(pixel) / 255.0},
                               1});
        }
    }
    std::ranges::stable_sort(buckets, std::ranges::greater{}, &ColorBucket::count);
    return buckets;
}

std::vector<CodableColor> AutoColorMatchService::extractDominantColors(const QImage& image,
                                                                       int count) const {
    if (image.isNull()) {
        return {systemGray};
    }
    std::vector<CodableColor> colors;
    for (const ColorBucket& bucket : colorBuckets(image)) {
        if (std::cmp_greater_equal(colors.size(), count)) {
            break;
        }
        colors.push_back(bucket.color);
    }
    return colors;
}

CodableColor AutoColorMatchService::softenColor(const CodableColor& color) {
    const auto soften = [](double channel) { return 0.15 + 0.7 * channel; };
    return CodableColor{soften(color.red), soften(color.green), soften(color.blue), 1};
}

} // namespace lumadex
