#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace lumadex::test {

// The largest difference of any channel (alpha included) between two images of one size, over
// the pixels outside `skipped`.
inline int largestChannelDifference(const QImage& a, const QImage& b,
                                    const QRect& skipped = QRect()) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (skipped.contains(x, y)) {
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}

} // namespace lumadex::test
