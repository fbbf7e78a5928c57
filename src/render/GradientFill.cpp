#include "render/GradientFill.h"

#include "render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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

// The radial gradient's colours over [from, to) of a row, into colors[from, to): the distance in
// single precision, as the scalar tail does, so both halves of a row give the same colours.
void radialColors(QRgb* colors, int from, int to, float cx, float dy2, float scale,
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
        for (int k = 0; k < 4; ++k) {
            colors[x + k] =
                (beyond & (1 << k)) != 0 ? 0 : table[static_cast<std::size_t>(index[k])];
        }
    }
#endif
    for (; x < to; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        colors[x] = radialColor(dx, dy2, scale, table);
    }
}

// Lays colors[from, to) over row[from, to), source-over.
void blendColors(QRgb* row, const QRgb* colors, int from, int to) {
    int x = from;
#if defined(__SSE2__)
    for (; x + 4 <= to; x += 4) {
        auto* pixels = reinterpret_cast<__m128i*>(row + x);
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + x));
        _mm_storeu_si128(pixels, sourceOverFour(src, _mm_loadu_si128(pixels)));
    }
#endif
    for (; x < to; ++x) {
        row[x] = over(colors[x], row[x]);
    }
}

// The columns [0, width) of a row along which t0 + x * step (step > 0) lies in [0, last]:
// [first, end).
std::pair<int, int> columnsWithin(std::int64_t t0, std::int64_t step, std::int64_t last,
                                  int width) {
    const auto column = [&](std::int64_t x) {
        return static_cast<int>(std::clamp<std::int64_t>(x, 0, width));
    };
    const std::int64_t first = t0 >= 0 ? 0 : (-t0 + step - 1) / step;
    const std::int64_t end = t0 > last ? 0 : (last - t0) / step + 1;
    return {column(first), column(end)};
}

// One row of an opaque gradient continued beyond its ends, where the colours replace the
// pixels: t (table steps with 16 fractional bits) starts at t0 and grows by `step` per pixel;
// before 0 and beyond `last` the end colours hold, so only the columns between look anything up.
void fillOpaqueRow(QRgb* row, int width, std::int64_t t0, std::int64_t step, std::int64_t last,
                   const std::vector<QRgb>& table) {
    const auto colorAt = [&](std::int64_t t) {
        return table[static_cast<std::size_t>((std::clamp<std::int64_t>(t, 0, last) + 32768) >>
                                              16)];
    };
    if (step == 0) {
        std::fill(row, row + width, colorAt(t0));
        return;
    }
    if (std::abs(t0) > (std::int64_t{1} << 50) || std::abs(step) > (std::int64_t{1} << 40)) {
        // Far beyond any gradient a canvas shows: the plain walk, free of overflow below.
        std::int64_t t = t0;
        for (int x = 0; x < width; ++x, t += step) {
            row[x] = colorAt(t);
        }
        return;
    }
    // Walked from its far end, a falling gradient rises.
    const bool rising = step > 0;
    const std::int64_t start = rising ? t0 : t0 + step * (width - 1);
    const auto [first, end] = columnsWithin(start, rising ? step : -step, last, width);
    const QRgb before = colorAt(0);
    const QRgb after = colorAt(last);
    // In the rising walk's columns: [0, first) before, [end, width) after.
    const auto at = [&](int k) { return rising ? k : width - k; };
    std::fill(row + std::min(at(0), at(first)), row + std::max(at(0), at(first)), before);
    std::fill(row + std::min(at(end), at(width)), row + std::max(at(end), at(width)), after);
    const int from = std::min(at(first), at(end));
    const int to = std::max(at(first), at(end));
    std::int64_t t = t0 + step * from;
    for (int x = from; x < to; ++x, t += step) {
        row[x] = table[static_cast<std::size_t>((t + 32768) >> 16)];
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
    // An opaque gradient (every backdrop gradient at full opacity) replaces the pixels: no blend.
    const bool opaque = std::ranges::all_of(table, [](QRgb c) { return qAlpha(c) == 255; });
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::int64_t t = fixed((0.5 - start.x()) * kx + (y + 0.5 - start.y()) * ky);
        if (extend && opaque) {
            fillOpaqueRow(row, width, t, step, last, table);
            continue;
        }
        for (int x = 0; x < width; ++x, t += step) {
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
    const int height = image.height();
    const auto dySquared = [&](int y) {
        const double dy = y + 0.5 - center.y();
        return dy * dy;
    };
    std::vector<QRgb> colors(static_cast<std::size_t>(image.width()));
    // Column x mirrors column mirrorX - x about the centre when that is a whole number (and the
    // single-precision distances of both are exact): both take the same colour.
    const double mirrorX = 2 * center.x() - 1;
    const bool mirrored = mirrorX == std::floor(mirrorX) && std::abs(mirrorX) < (1 << 22);
    for (int y = 0; y < height; ++y) {
        // The row mirrored about the centre lies as far from it and takes the same colours:
        // they are worked out once for both.
        const double across = 2 * center.y() - 1 - y;
        const int mirror = across >= 0 && across < height ? static_cast<int>(across) : y;
        const double dy2 = dySquared(y);
        const bool paired = mirror != y && dySquared(mirror) == dy2;
        if (paired && mirror < y) {
            continue; // done with its pair
        }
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
        // The spans of the row drawn: around the clear middle, or all of it.
        const std::pair<int, int> spans[] = {
            skipFrom <= skipTo ? std::pair{from, std::min(to, skipFrom)} : std::pair{from, to},
            skipFrom <= skipTo ? std::pair{std::max(from, skipTo + 1), to} : std::pair{0, 0}};
        int computedFrom = 0;
        int computedTo = 0; // colours worked out for this row: [computedFrom, computedTo)
        for (const auto& [first, last] : spans) {
            if (first >= last) {
                continue;
            }
            // Left of the centre they are worked out; right of it taken from the mirror column
            // where that was.
            const int split =
                mirrored ? std::clamp(static_cast<int>(std::ceil(center.x())), first, last) : last;
            radialColors(colors.data(), first, split, cx, dyf, scale, table);
            if (split > first) {
                computedFrom = computedTo == first ? computedFrom : first;
                computedTo = split;
            }
            const auto mirrorOf = [&](int x) { return static_cast<int>(mirrorX) - x; };
            if (split < last && mirrorOf(last - 1) >= computedFrom &&
                mirrorOf(split) < computedTo) {
                for (int x = split; x < last; ++x) {
                    colors[static_cast<std::size_t>(x)] =
                        colors[static_cast<std::size_t>(mirrorOf(x))];
                }
            } else {
                radialColors(colors.data(), split, last, cx, dyf, scale, table);
            }
            blendColors(reinterpret_cast<QRgb*>(image.scanLine(y)), colors.data(), first, last);
            if (paired) {
                blendColors(reinterpret_cast<QRgb*>(image.scanLine(mirror)), colors.data(), first,
                            last);
            }
        }
    }
}

} // namespace lumadex
