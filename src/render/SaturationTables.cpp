#include "render/SaturationTables.h"

#include <algorithm>
#include <cmath>

namespace lumadex::backdrop {

SaturationTables::SaturationTables(double factor) {
    // Rec. 709 luma weights in units of 1/65536 (they sum to 65536).
    const double keep = 1 - factor;
    for (int c = 0; c < 256; ++c) {
        lumaRed[c] = static_cast<std::int32_t>(std::lround(13926.0 * c * keep));
        lumaGreen[c] = static_cast<std::int32_t>(std::lround(46885.0 * c * keep));
        lumaBlue[c] = static_cast<std::int32_t>(std::lround(4725.0 * c * keep));
        own[c] = static_cast<std::int32_t>(std::lround(65536.0 * c * factor));
    }
}

void SaturationTables::apply(QRgb* row, int from, int to) const {
    static const bool avx2 = saturation::hasAvx2();
    if (avx2) {
        from = saturation::applyByEightsAvx2(*this, row, from, to);
    }
    applyOnePixelAtATime(row, from, to);
}

void SaturationTables::applyOnePixelAtATime(QRgb* row, int from, int to) const {
    for (int x = from; x < to; ++x) {
        const QRgb p = row[x];
        const int a = qAlpha(p);
        if (a == 0) {
            continue;
        }
        const int r = qRed(p);
        const int g = qGreen(p);
        const int b = qBlue(p);
        const std::int32_t luma = lumaRed[r] + lumaGreen[g] + lumaBlue[b] + 32768;
        const auto mix = [&](int c) { return std::clamp((luma + own[c]) >> 16, 0, a); };
        row[x] = qRgba(mix(r), mix(g), mix(b), a);
    }
}

} // namespace lumadex::backdrop
