#include "render/SaturationTables.h"

#if defined(__x86_64__)
#include <immintrin.h>

// Only these functions use AVX2; the program as a whole still runs on any x86-64 processor.
#define LUMADEX_AVX2 __attribute__((target("avx2")))

namespace lumadex::backdrop::saturation {

bool hasAvx2() {
    return __builtin_cpu_supports("avx2");
}

namespace {

// The table entries for eight component levels at once.
LUMADEX_AVX2 inline __m256i lookUp(const std::array<std::int32_t, 256>& table, __m256i levels) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table.data()), levels, 4);
}

// (luma + own) >> 16 kept within [0, alpha], as eight 32-bit lanes.
LUMADEX_AVX2 inline __m256i mixed(__m256i luma, __m256i own, __m256i alpha) {
    const __m256i level = _mm256_srai_epi32(_mm256_add_epi32(luma, own), 16);
    return _mm256_min_epi32(_mm256_max_epi32(level, _mm256_setzero_si256()), alpha);
}

} // namespace

LUMADEX_AVX2 int applyByEightsAvx2(const SaturationTables& tables, QRgb* row, int from, int to) {
    const __m256i lowByte = _mm256_set1_epi32(0xff);
    const __m256i half = _mm256_set1_epi32(32768);
    int x = from;
    for (; x + 8 <= to; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i pixels = _mm256_loadu_si256(at);
        const __m256i alpha = _mm256_srli_epi32(pixels, 24);
        const __m256i red = _mm256_and_si256(_mm256_srli_epi32(pixels, 16), lowByte);
        const __m256i green = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), lowByte);
        const __m256i blue = _mm256_and_si256(pixels, lowByte);
        const __m256i luma = _mm256_add_epi32(
            _mm256_add_epi32(lookUp(tables.lumaRed, red), lookUp(tables.lumaGreen, green)),
            _mm256_add_epi32(lookUp(tables.lumaBlue, blue), half));
        const __m256i result = _mm256_or_si256(
            _mm256_or_si256(_mm256_slli_epi32(alpha, 24),
                            _mm256_slli_epi32(mixed(luma, lookUp(tables.own, red), alpha), 16)),
            _mm256_or_si256(_mm256_slli_epi32(mixed(luma, lookUp(tables.own, green), alpha), 8),
                            mixed(luma, lookUp(tables.own, blue), alpha)));
        // Fully transparent pixels keep what they hold.
        const __m256i clear = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
        _mm256_storeu_si256(at, _mm256_blendv_epi8(result, pixels, clear));
    }
    return x;
}

} // namespace lumadex::backdrop::saturation

#else

namespace lumadex::backdrop::saturation {

bool hasAvx2() {
    return false;
}

int applyByEightsAvx2(const SaturationTables&, QRgb*, int from, int) {
    return from;
}

} // namespace lumadex::backdrop::saturation

#endif
