#include "render/ImageRotation.h"

#include "render/ImageRotationKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumadex {

namespace {

// Source positions carry 32 fractional bits, so stepping across a row of any size the renderer
// makes stays within a tiny fraction of a pixel of the exact position.
constexpr int kFractionBits = 32;
constexpr double kOne = 4294967296.0; // 2^32

// a + (b - a) * w / 256 on all four channels at once, rounded; w in [0, 256]. Red and blue (and
// alpha and green) share a 32-bit word with 16 bits each, which the weighted sums never exceed.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb =
        (((a & 0x00ff00ffU) * keep + (b & 0x00ff00ffU) * w + 0x00800080U) >> 8) & 0x00ff00ffU;
    const std::uint32_t ag =
        (((a >> 8) & 0x00ff00ffU) * keep + ((b >> 8) & 0x00ff00ffU) * w + 0x00800080U) &
        0xff00ff00U;
    return rb | ag;
}

// The bilinear mean of the pixel pairs top[0..1] and bottom[0..1], with the same rounding as
// mix(mix(top), mix(bottom)).
inline std::uint32_t mixFour(const std::uint32_t* top, const std::uint32_t* bottom,
                             std::uint32_t wx, std::uint32_t wy) {
#if defined(__SSE2__)
    // Both pairs widened to 16 bits a channel: first down the columns, then across.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i t =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const auto w16 = static_cast<short>(wy);
    const __m128i down = _mm_srli_epi16(
        _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(256 - wy))),
                          _mm_mullo_epi16(b, _mm_set1_epi16(w16))),
            half),
        8);
    // 256 - wx for the left pixel's channels, wx for the right one's: 256 - wx = 256 + (-1) wx.
    const __m128i weights = _mm_add_epi16(_mm_set_epi16(0, 0, 0, 0, 256, 256, 256, 256),
                                          _mm_mullo_epi16(_mm_set_epi16(1, 1, 1, 1, -1, -1, -1, -1),
                                                          _mm_set1_epi16(static_cast<short>(wx))));
    const __m128i weighted = _mm_mullo_epi16(down, weights);
    const __m128i across = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), half), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
#else
    return mix(mix(top[0], bottom[0], wy), mix(top[1], bottom[1], wy), wx);
#endif
}

class Sampler {
public:
    explicit Sampler(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()) {}

    // The bilinear sample whose top-left neighbour is (i, j), with weights wx, wy in [0, 256).
    std::uint32_t at(std::int64_t i, std::int64_t j, std::uint32_t wx, std::uint32_t wy) const {
        if (holds(i, j)) {
            return inner(i, j, wx, wy);
        }
        const std::uint32_t top[] = {pixel(i, j), pixel(i + 1, j)};
        const std::uint32_t bottom[] = {pixel(i, j + 1), pixel(i + 1, j + 1)};
        return mixFour(top, bottom, wx, wy);
    }

    // Whether all four neighbours of a sample with top-left neighbour (i, j) lie in the image.
    bool holds(std::int64_t i, std::int64_t j) const {
        return i >= 0 && j >= 0 && i + 1 < width_ && j + 1 < height_;
    }

    // at() for a sample that holds().
    std::uint32_t inner(std::int64_t i, std::int64_t j, std::uint32_t wx, std::uint32_t wy) const {
        const std::uint32_t* top = inner(i, j);
        return mixFour(top, top + rowPixels(), wx, wy);
    }
    // The top-left neighbour of a sample that holds().
    const std::uint32_t* inner(std::int64_t i, std::int64_t j) const { return row(j) + i; }
    // Pixels from one row to the next.
    std::int64_t rowPixels() const { return stride_ / 4; }
    std::uintptr_t rowBytes() const { return static_cast<std::uintptr_t>(stride_); }
    // Where the pixel (i, j) would lie, inside the image or not.
    std::uintptr_t address(std::int64_t i, std::int64_t j) const {
        return reinterpret_cast<std::uintptr_t>(bits_) + static_cast<std::uintptr_t>(j * stride_) +
               static_cast<std::uintptr_t>(i * 4);
    }

private:
    const std::uint32_t* row(std::int64_t j) const {
        return reinterpret_cast<const std::uint32_t*>(bits_ + j * stride_);
    }
    std::uint32_t pixel(std::int64_t i, std::int64_t j) const {
        return i >= 0 && j >= 0 && i < width_ && j < height_ ? row(j)[i] : 0;
    }

    const uchar* bits_;
    std::int64_t stride_;
    std::int64_t width_;
    std::int64_t height_;
};

#if defined(__SSE2__)
// Samples out[from, to) four pixels at a time, every sample of which holds(), bit for bit as
// inner() does; u and v advance with it. Returns where it stopped (fewer than four before to).
int sampleInteriorByFours(const Sampler& sampler, std::uint32_t* out, int from, int to,
                          std::int64_t& u, std::int64_t& v, std::int64_t du, std::int64_t dv) {
    const __m128i half = _mm_set1_epi16(128);
    const __m128i full = _mm_set1_epi16(256);
    // The fractions of the next four samples: only their top eight bits are weights, so 32
    // bits that wrap hold them exactly.
    const auto fractions = [](std::int64_t start, std::int64_t step) {
        const auto s = static_cast<std::uint32_t>(start);
        const auto d = static_cast<std::uint32_t>(step);
        return _mm_set_epi32(static_cast<int>(s + 3 * d), static_cast<int>(s + 2 * d),
                             static_cast<int>(s + d), static_cast<int>(s));
    };
    // Four 32-bit weights as two registers of two pixels' channels: [w0 x4, w1 x4], [w2 x4, w3 x4].
    const auto spread = [](__m128i w) {
        const __m128i twice = _mm_or_si128(w, _mm_slli_epi32(w, 16));
        return std::pair{_mm_unpacklo_epi32(twice, twice), _mm_unpackhi_epi32(twice, twice)};
    };
    const auto load = [](const std::uint32_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                 _mm_setzero_si128());
    };
    // One sample from its top-left neighbour, with wy on all eight lanes and the across weights
    // (256 - wx on the left pixel's channels, wx on the right one's); lanes 0-3 hold it.
    const auto sample = [&](std::int64_t uu, std::int64_t vv, __m128i wy, __m128i across) {
        const std::uint32_t* top = sampler.inner(uu >> kFractionBits, vv >> kFractionBits);
        const std::uint32_t* bottom = top + sampler.rowPixels();
        const __m128i down = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(load(top), _mm_sub_epi16(full, wy)),
                                        _mm_mullo_epi16(load(bottom), wy)),
                          half),
            8);
        const __m128i weighted = _mm_mullo_epi16(down, across);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), half), 8);
    };
    // Two samples whose weights are the two halves of wx and wy.
    const auto twoSamples = [&](std::int64_t uu, std::int64_t vv, __m128i wx, __m128i wy) {
        const __m128i keep = _mm_sub_epi16(full, wx);
        const __m128i first =
            sample(uu, vv, _mm_unpacklo_epi64(wy, wy), _mm_unpacklo_epi64(keep, wx));
        const __m128i second =
            sample(uu + du, vv + dv, _mm_unpackhi_epi64(wy, wy), _mm_unpackhi_epi64(keep, wx));
        return _mm_unpacklo_epi64(first, second);
    };
    __m128i fu = fractions(u, du);
    __m128i fv = fractions(v, dv);
    const __m128i du4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(du) * 4));
    const __m128i dv4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(dv) * 4));
    int x = from;
    // Along a turned row the source is read a few pixels per row and then a row further, which
    // the processor's own prefetching does not follow: the lines some samples ahead are asked
    // for early. Prefetching never faults, so an address beyond the picture is harmless.
    constexpr int kAhead = 32;
    const auto prefetch = [&](std::int64_t uu, std::int64_t vv) {
        const std::uintptr_t top = sampler.address(uu >> kFractionBits, vv >> kFractionBits);
        _mm_prefetch(reinterpret_cast<const char*>(top), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(top + sampler.rowBytes()), _MM_HINT_T0);
    };
    for (; x + 4 <= to; x += 4) {
        prefetch(u + kAhead * du, v + kAhead * dv);
        const auto [wx01, wx23] = spread(_mm_srli_epi32(fu, 24));
        const auto [wy01, wy23] = spread(_mm_srli_epi32(fv, 24));
        const __m128i low = twoSamples(u, v, wx01, wy01);
        const __m128i high = twoSamples(u + 2 * du, v + 2 * dv, wx23, wy23);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
        fu = _mm_add_epi32(fu, du4);
        fv = _mm_add_epi32(fv, dv4);
        u += 4 * du;
        v += 4 * dv;
    }
    return x;
}
#endif

// The columns x of [0, limit) for which start + x * step lies strictly between low and high,
// widened by a column on each side; empty (first >= last) when there are none.
struct Span {
    int first;
    int last;
};
Span inside(double start, double step, double low, double high, int limit) {
    if (std::abs(step) < 1e-12) {
        return start > low && start < high ? Span{0, limit} : Span{0, 0};
    }
    double a = (low - start) / step;
    double b = (high - start) / step;
    if (a > b) {
        std::swap(a, b);
    }
    const double first = std::clamp(std::floor(a) - 1, 0.0, static_cast<double>(limit));
    const double last = std::clamp(std::ceil(b) + 2, 0.0, static_cast<double>(limit));
    return {static_cast<int>(first), static_cast<int>(last)};
}

} // namespace

bool hasTurnKernel(TurnKernel kernel) {
    switch (kernel) {
    case TurnKernel::onePixel:
        return true;
    case TurnKernel::sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    }
    return false;
}

void drawTurnedImage(const QImage& source, QImage& target, double radians) {
    static const TurnKernel fastest =
        hasTurnKernel(TurnKernel::sse2) ? TurnKernel::sse2 : TurnKernel::onePixel;
    drawTurnedImage(source, target, radians, fastest);
}

void drawTurnedImage(const QImage& source, QImage& target, double radians, TurnKernel kernel) {
    if (source.isNull() || target.isNull()) {
        return;
    }
    const QImage input = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Sampler sampler(input);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double w = input.width();
    const double h = input.height();
    const double cx = target.width() / 2.0;
    const double cy = target.height() / 2.0;
    // A target pixel's centre (x + 1/2, y + 1/2), turned back about the centres, lands at
    // u = c dx + s dy + w/2 - 1/2, v = -s dx + c dy + h/2 - 1/2 in source pixel indices.
    for (int y = 0; y < target.height(); ++y) {
        const double dy = y + 0.5 - cy;
        const double dx0 = 0.5 - cx;
        const double u0 = c * dx0 + s * dy + w / 2 - 0.5;
        const double v0 = -s * dx0 + c * dy + h / 2 - 0.5;
        // Only where both source indices lie in (-1, size) can a neighbour be inside.
        const Span across = inside(u0, c, -1, w, target.width());
        const Span down = inside(v0, -s, -1, h, target.width());
        const int first = std::max(across.first, down.first);
        const int last = std::min(across.last, down.last);
        auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        // Only the pixels around the turned picture are cleared: clearing the whole target
        // first would write most of it twice.
        const int sampledFrom = std::min(first, last);
        std::fill(out, out + sampledFrom, 0U);
        std::fill(out + std::max(sampledFrom, last), out + target.width(), 0U);
        if (first >= last) {
            continue;
        }
        auto u = static_cast<std::int64_t>(std::floor((u0 + c * first) * kOne));
        auto v = static_cast<std::int64_t>(std::floor((v0 - s * first) * kOne));
        const auto du = static_cast<std::int64_t>(std::llround(c * kOne));
        const auto dv = static_cast<std::int64_t>(std::llround(-s * kOne));
        // Along the row u and v change linearly, so the pixels whose four neighbours all lie in
        // the source form one stretch [a, b): once both its ends hold, all of it does, and it
        // is sampled without the checks at the picture's edges.
        const auto holdsAt = [&](int x) {
            const std::int64_t k = x - first;
            return sampler.holds((u + k * du) >> kFractionBits, (v + k * dv) >> kFractionBits);
        };
        const Span innerAcross = inside(u0, c, 0, w - 1, target.width());
        const Span innerDown = inside(v0, -s, 0, h - 1, target.width());
        int a = std::max({first, innerAcross.first, innerDown.first});
        int b = std::min({last, innerAcross.last, innerDown.last});
        while (a < b && !holdsAt(a)) {
            ++a;
        }
        while (b > a && !holdsAt(b - 1)) {
            --b;
        }
        if (a >= b) {
            a = b = first;
        }
        const auto weights = [&] {
            return std::pair{static_cast<std::uint32_t>((u >> (kFractionBits - 8)) & 0xff),
                             static_cast<std::uint32_t>((v >> (kFractionBits - 8)) & 0xff)};
        };
        int x = first;
        const auto edge = [&](int to) {
            for (; x < to; ++x, u += du, v += dv) {
                const auto [wx, wy] = weights();
                out[x] = sampler.at(u >> kFractionBits, v >> kFractionBits, wx, wy);
            }
        };
        edge(a);
#if defined(__SSE2__)
        if (kernel == TurnKernel::sse2) {
            x = sampleInteriorByFours(sampler, out, x, b, u, v, du, dv);
        }
#endif
        for (; x < b; ++x, u += du, v += dv) {
            const auto [wx, wy] = weights();
            out[x] = sampler.inner(u >> kFractionBits, v >> kFractionBits, wx, wy);
        }
        edge(last);
    }
}

} // namespace lumadex
