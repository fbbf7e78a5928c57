#include "render/GradientFill.h"

#include "render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumadex {

namespace {

int channel(double v) {
    if (!(v > 0)) {
        return 0;
    }
    return v >= 1 ? 255 : static_cast<int>(std::lround(v * 255));
}

// Source-over of a premultiplied colour onto a premultiplied pixel. The destination is scaled
// by 255 - alpha with red and blue (and alpha and green) two to a word; (t + t / 256 + 128) / 256
// rounds t / 255 to the nearest whole level exactly for every product of two levels. A colour
// whose channels do not exceed its alpha keeps every sum within its byte.
QRgb over(QRgb src, QRgb dst) {
    const std::uint32_t sa = qAlpha(src);
    if (sa == 255) {
        return src;
    }
    if (src == 0) {
        return dst;
    }
    const std::uint32_t inv = 255 - sa;
    std::uint32_t rb = (dst & 0x00ff00ffU) * inv;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffU) + 0x00800080U) >> 8) & 0x00ff00ffU;
    std::uint32_t ag = ((dst >> 8) & 0x00ff00ffU) * inv;
    ag = (ag + ((ag >> 8) & 0x00ff00ffU) + 0x00800080U) & 0xff00ff00U;
    return src + (rb | ag);
}

QRgb premultiplied(double r, double g, double b, double a) {
    const int alpha = channel(a);
    const double k = alpha / 255.0;
    return qRgba(std::min(alpha, channel(r * k)), std::min(alpha, channel(g * k)),
                 std::min(alpha, channel(b * k)), alpha);
}

// A table of the gradient over t in 0..1; 4096 entries keep every step far below one level.
constexpr int kTableSize = 4096;

std::vector<QRgb> colorTable(const std::vector<GradientStop>& stops) {
    std::vector<QRgb> table(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) {
        table[static_cast<std::size_t>(i)] =
            gradientColorAt(stops, static_cast<double>(i) / kTableSize);
    }
    return table;
}

// The table colour at distance sqrt(dx^2 + dy2) from the centre, in table steps of `scale`;
// 0 (which leaves a pixel as it is) beyond the table's end.
inline QRgb radialColor(float dx, float dy2, float scale, const std::vector<QRgb>& table) {
    const float t = std::sqrt(dx * dx + dy2) * scale;
    return t > kTableSize ? 0 : table[static_cast<std::size_t>(t + 0.5f)];
}

// Blends the radial gradient over row[from, to): the distance in single precision, as the
// scalar tail does, so both halves of a row give the same colours.
void blendRadialSpan(QRgb* row, int from, int to, float cx, float dy2, float scale,
                     const std::vector<QRgb>& table) {
    int x = from;
#if defined(__SSE2__)
    const __m128 steps = _mm_set_ps(3, 2, 1, 0);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 end = _mm_set1_ps(static_cast<float>(kTableSize));
    for (; x + 4 <= to; x += 4) {
        // float(x) + 0.5 - cx, exactly as radialColor's callers compute it.
        const __m128 dx =
            _mm_sub_ps(_mm_add_ps(_mm_add_ps(_mm_set1_ps(static_cast<float>(x)), steps), half),
                       _mm_set1_ps(cx));
        const __m128 t = _mm_mul_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_set1_ps(dy2))),
                                    _mm_set1_ps(scale));
        const int beyond = _mm_movemask_ps(_mm_cmpgt_ps(t, end));
        alignas(16) std::int32_t index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index),
                        _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(t, end), half)));
        const __m128i src = _mm_set_epi32(
            static_cast<int>((beyond & 8) != 0 ? 0 : table[static_cast<std::size_t>(index[3])]),
            static_cast<int>((beyond & 4) != 0 ? 0 : table[static_cast<std::size_t>(index[2])]),
            static_cast<int>((beyond & 2) != 0 ? 0 : table[static_cast<std::size_t>(index[1])]),
            static_cast<int>((beyond & 1) != 0 ? 0 : table[static_cast<std::size_t>(index[0])]));
        auto* pixels = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(pixels, sourceOverFour(src, _mm_loadu_si128(pixels)));
    }
#endif
    for (; x < to; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        row[x] = over(radialColor(dx, dy2, scale, table), row[x]);
    }
}

bool usable(const QImage& image) {
    return !image.isNull() && image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

std::vector<GradientStop> evenlySpaced(std::vector<GradientStop> stops) {
    const std::size_t n = stops.size();
    for (std::size_t i = 0; i < n; ++i) {
        stops[i].location = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
    }
    return stops;
}

QRgb gradientColorAt(const std::vector<GradientStop>& stops, double t) {
    if (stops.empty()) {
        return 0;
    }
    const auto color = [](const GradientStop& s) {
        return premultiplied(s.red, s.green, s.blue, s.alpha);
    };
    if (std::isnan(t) || t <= stops.front().location) {
        return color(stops.front());
    }
    if (t >= stops.back().location) {
        return color(stops.back());
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& a = stops[i - 1];
        const GradientStop& b = stops[i];
        if (t > b.location) {
            continue;
        }
        const double span = b.location - a.location;
        const double k = span > 0 ? (t - a.location) / span : 1;
        const auto lerp = [k](double x, double y) { return x + (y - x) * k; };
        return premultiplied(lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue),
                             lerp(a.alpha, b.alpha));
    }
    return color(stops.back());
}

void fillLinearGradient(QImage& image, QPointF start, QPointF end,
                        const std::vector<GradientStop>& stops, bool extend) {
    if (!usable(image) || stops.empty()) {
        return;
    }
    const QPointF d = end - start;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (!(length2 > 0) || !std::isfinite(length2)) {
        return;
    }
    const std::vector<QRgb> table = colorTable(stops);
    // t along a row grows by kx per pixel; in table steps, as a number of 1/65536ths.
    const double kx = d.x() / length2;
    const double ky = d.y() / length2;
    const auto fixed = [](double v) {
        return static_cast<std::int64_t>(
            std::llround(std::clamp(v, -1e12, 1e12) * kTableSize * 65536));
    };
    const std::int64_t step = fixed(kx);
    const std::int64_t last = std::int64_t{kTableSize} << 16;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::int64_t t = fixed((0.5 - start.x()) * kx + (y + 0.5 - start.y()) * ky);
        for (int x = 0; x < image.width(); ++x, t += step) {
            if (!extend && (t < 0 || t > last)) {
                continue;
            }
            const std::int64_t i = (std::clamp<std::int64_t>(t, 0, last) + 32768) >> 16;
            row[x] = over(table[static_cast<std::size_t>(i)], row[x]);
        }
    }
}

void fillRadialGradient(QImage& image, QPointF center, double radius,
                        const std::vector<GradientStop>& stops) {
    if (!usable(image) || stops.empty() || !(radius > 0) || !std::isfinite(radius)) {
        return;
    }
    const std::vector<QRgb> table = colorTable(stops);
    // Where the table is clear (transparent black leaves a pixel as it is), nothing is drawn:
    // a vignette's clear middle costs nothing.
    int clearUpTo = 0;
    while (clearUpTo <= kTableSize && table[static_cast<std::size_t>(clearUpTo)] == 0) {
        ++clearUpTo;
    }
    const double innerT = static_cast<double>(clearUpTo) / kTableSize - 1.0 / kTableSize;
    const float scale = static_cast<float>(kTableSize / radius);
    const float cx = static_cast<float>(center.x());
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y + 0.5 - center.y();
        const double dy2 = dy * dy;
        const double outer2 = radius * radius - dy2; // dx^2 up to this is inside the radius
        if (outer2 < 0) {
            continue;
        }
        const double outer = std::sqrt(outer2);
        const int from = std::max(0, static_cast<int>(std::floor(center.x() - outer - 0.5)));
        const int to =
            std::min(image.width(), static_cast<int>(std::ceil(center.x() + outer + 0.5)));
        // The clear middle of this row, if the row meets it.
        const double inner2 = innerT > 0 ? innerT * innerT * radius * radius - dy2 : -1;
        const double inner = inner2 > 0 ? std::sqrt(inner2) : -1;
        const int skipFrom = inner > 0 ? static_cast<int>(std::ceil(center.x() - inner + 0.5)) : 0;
        const int skipTo = inner > 0 ? static_cast<int>(std::floor(center.x() + inner - 0.5)) : -1;
        const auto dyf = static_cast<float>(dy2);
        if (skipFrom <= skipTo) {
            blendRadialSpan(row, from, std::min(to, skipFrom), cx, dyf, scale, table);
            blendRadialSpan(row, std::max(from, skipTo + 1), to, cx, dyf, scale, table);
        } else {
            blendRadialSpan(row, from, to, cx, dyf, scale, table);
        }
    }
}

} // namespace lumadex
