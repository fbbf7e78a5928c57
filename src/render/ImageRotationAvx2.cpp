#include "render/ImageRotationKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

// Only these functions use AVX2; the program as a whole still runs on any x86-64 processor, and
// drawTurnedImage calls them only where the processor has AVX2.
#define LUMADEX_AVX2 __attribute__((target("avx2")))

namespace lumadex::turnkernel {

namespace {

constexpr int kFractionBits = 32;

// The weights of samples 0 and 1 (or 2 and 3), held in the low words of four 64-bit lanes, as
// one sample's weight on all eight words of each 128-bit lane.
LUMADEX_AVX2 inline __m256i spreadFirstTwo(__m256i w) {
    const __m256i pairs = _mm256_permute4x64_epi64(w, _MM_SHUFFLE(1, 1, 0, 0));
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pairs, 0), 0);
}
LUMADEX_AVX2 inline __m256i spreadLastTwo(__m256i w) {
    const __m256i pairs = _mm256_permute4x64_epi64(w, _MM_SHUFFLE(3, 3, 2, 2));
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pairs, 0), 0);
}

// Two bilinear samples, one per 128-bit lane, from their neighbours' top and bottom pixel pairs
// (8 bytes a sample) and their weights in [0, 256): first down the columns, then across, each
// rounded as the other kernels do. The sample's channels end in the low four words of its lane.
LUMADEX_AVX2 inline __m256i twoSamples(__m128i topPairs, __m128i bottomPairs, __m256i wx,
                                       __m256i wy) {
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i top = _mm256_cvtepu8_epi16(topPairs);
    const __m256i bottom = _mm256_cvtepu8_epi16(bottomPairs);
    const __m256i down = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(top, _mm256_sub_epi16(full, wy)),
                                          _mm256_mullo_epi16(bottom, wy)),
                         half),
        8);
    // 256 - wx on the left pixel's channels (low words), wx on the right one's.
    const __m256i across = _mm256_blend_epi16(_mm256_sub_epi16(full, wx), wx, 0xF0);
    const __m256i weighted = _mm256_mullo_epi16(down, across);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(weighted, _mm256_srli_si256(weighted, 8)), half), 8);
}

} // namespace

LUMADEX_AVX2 int sampleByFoursAvx2(Source source, std::uint32_t* out, int from, int to,
                                   std::int64_t& u, std::int64_t& v, std::int64_t du,
                                   std::int64_t dv) {
    const auto* top = reinterpret_cast<const long long*>(source.bits);
    const auto* bottom = reinterpret_cast<const long long*>(source.bits + source.rowPixels);
    const __m256i rowPixels = _mm256_set1_epi64x(source.rowPixels);
    const __m256i lowByte = _mm256_set1_epi64x(0xff);
    __m256i us = _mm256_set_epi64x(u + 3 * du, u + 2 * du, u + du, u);
    __m256i vs = _mm256_set_epi64x(v + 3 * dv, v + 2 * dv, v + dv, v);
    const __m256i du4 = _mm256_set1_epi64x(4 * du);
    const __m256i dv4 = _mm256_set1_epi64x(4 * dv);
    // Along a turned row the source is read a few pixels per row and then a row further, which
    // the processor's own prefetching does not follow: the lines some samples ahead are asked
    // for early. Prefetching never faults, so an address beyond the picture is harmless.
    constexpr int kAhead = 32;
    const auto base = reinterpret_cast<std::uintptr_t>(source.bits);
    const auto rowBytes = static_cast<std::uintptr_t>(source.rowPixels * 4);
    std::int64_t aheadU = u + kAhead * du;
    std::int64_t aheadV = v + kAhead * dv;
    int x = from;
    for (; x + 4 <= to; x += 4) {
        const std::uintptr_t ahead =
            base +
            static_cast<std::uintptr_t>(
                ((aheadV >> kFractionBits) * source.rowPixels + (aheadU >> kFractionBits)) * 4);
        _mm_prefetch(reinterpret_cast<const char*>(ahead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(ahead + rowBytes), _MM_HINT_T0);
        aheadU += 4 * du;
        aheadV += 4 * dv;
        // Every sample's top-left neighbour, as a pixel index: both of its pairs are gathered.
        const __m256i index =
            _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(vs, kFractionBits), rowPixels),
                             _mm256_srli_epi64(us, kFractionBits));
        const __m256i topPairs = _mm256_i64gather_epi64(top, index, 4);
        const __m256i bottomPairs = _mm256_i64gather_epi64(bottom, index, 4);
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi64(us, kFractionBits - 8), lowByte);
        const __m256i wy = _mm256_and_si256(_mm256_srli_epi64(vs, kFractionBits - 8), lowByte);
        const __m256i first =
            twoSamples(_mm256_castsi256_si128(topPairs), _mm256_castsi256_si128(bottomPairs),
                       spreadFirstTwo(wx), spreadFirstTwo(wy));
        const __m256i last = twoSamples(_mm256_extracti128_si256(topPairs, 1),
                                        _mm256_extracti128_si256(bottomPairs, 1), spreadLastTwo(wx),
                                        spreadLastTwo(wy));
        // Lanes [s0, s2] and [s1, s3] as bytes, then in order.
        const __m256i packed =
            _mm256_packus_epi16(_mm256_unpacklo_epi64(first, last), _mm256_setzero_si256());
        const __m128i samples =
            _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), samples);
        us = _mm256_add_epi64(us, du4);
        vs = _mm256_add_epi64(vs, dv4);
    }
    u += static_cast<std::int64_t>(x - from) * du;
    v += static_cast<std::int64_t>(x - from) * dv;
    return x;
}

} // namespace lumadex::turnkernel

#else

namespace lumadex::turnkernel {

int sampleByFoursAvx2(Source, std::uint32_t*, int from, int, std::int64_t&, std::int64_t&,
                      std::int64_t, std::int64_t) {
    return from;
}

} // namespace lumadex::turnkernel

#endif
