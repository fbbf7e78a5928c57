#include "editor/canvas/ZoomPercentage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace lumadex::zoompercentage {
namespace {

std::int64_t percentage(double scale) {
    const double value = std::trunc(scale * 100);
    if (!std::isfinite(value)) {
        return 100; // the canvas shows a transform that is not finite as the identity
    }
    // Out of the 64-bit range the cast would be undefined; such a scale is shown at the limit.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

QString formatted(double scale, const char* format) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, static_cast<long long>(percentage(scale)));
    return QString::fromLatin1(buffer);
}

} // namespace

QString displayText(double scale) {
    return formatted(scale, "%lld%%");
}

QString editText(double scale) {
    return formatted(scale, "%lld");
}

std::optional<double> parse(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // from_chars takes a leading "-" but refuses "+": a single "+" is stripped first.
    const bool plus = begin != end && *begin == '+';
    if (plus) {
        ++begin;
    }
    const char* digits = !plus && begin != end && *begin == '-' ? begin + 1 : begin;
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    const auto [last, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    const double percent = static_cast<double>(std::clamp<std::int64_t>(number, 10, 500));
    return std::clamp(percent / 100.0, 0.1, 5.0);
}

} // namespace lumadex::zoompercentage
