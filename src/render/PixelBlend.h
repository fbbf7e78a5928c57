#pragma once

#include <QRgb>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumadex {

// x * a / 255 on the four bytes of a premultiplied pixel at once, rounded as Qt's raster engine
// does.
inline QRgb byteMul(QRgb x, unsigned a) {
    unsigned t = (x & 0xff00ffU) * a;
    t = (t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8;
    t &= 0xff00ffU;
    x = ((x >> 8) & 0xff00ffU) * a;
    x = x + ((x >> 8) & 0xff00ffU) + 0x800080U;
    x &= 0xff00ff00U;
    return x | t;
}

// A premultiplied pixel laid over another (source-over), as the raster engine blends a solid
// colour.
inline QRgb sourceOver(QRgb source, QRgb destination) {
    return source + byteMul(destination, 255 - qAlpha(source));
}

#if defined(__SSE2__)
// sourceOver on four pixels at once, bit for bit the same: each destination channel scaled by
// 255 minus its source pixel's alpha with byteMul's rounding, then the source added.
inline __m128i sourceOverFour(__m128i source, __m128i destination) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv32 = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
    const __m128i inv16 = _mm_or_si128(inv32, _mm_slli_epi32(inv32, 16));
    const __m128i round = _mm_set1_epi16(128);
    const auto scaled = [&](__m128i channels, __m128i inv) {
        const __m128i p = _mm_mullo_epi16(channels, inv);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), round), 8);
    };
    const __m128i low =
        scaled(_mm_unpacklo_epi8(destination, zero), _mm_unpacklo_epi32(inv16, inv16));
    const __m128i high =
        scaled(_mm_unpackhi_epi8(destination, zero), _mm_unpackhi_epi32(inv16, inv16));
    return _mm_add_epi32(source, _mm_packus_epi16(low, high));
}
#endif

} // namespace lumadex
