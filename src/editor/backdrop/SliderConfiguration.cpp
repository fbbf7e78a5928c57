#include "editor/backdrop/SliderConfiguration.h"

#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace lumadex {

namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

std::optional<QString> number(double value, int precision) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    std::array<char, 400> buffer{};
    std::to_chars_result result{};
    if (precision <= 0) {
        const double whole = std::trunc(value);
        if (std::fabs(whole) >= 9.2e18) {
            return std::nullopt;
        }
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                               static_cast<long long>(whole));
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::fixed, precision);
    }
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace

QString SliderConfiguration::format(double value) const {
    const std::optional<QString> text = number(value, precision);
    return text ? *text + unit : QStringLiteral("\u2013");
}

QString SliderConfiguration::editText(double value) const {
    return number(value, precision).value_or(QStringLiteral("\u2013"));
}

std::optional<double> parseCLocaleNumber(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front())) ||
        bytes.contains('\0')) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale());
    if (end != bytes.constData() + bytes.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> SliderConfiguration::typedValue(const QString& text) const {
    const std::optional<double> parsed = parseCLocaleNumber(text);
    if (!parsed) {
        return std::nullopt;
    }
    const double bounded = *parsed < upperBound ? *parsed : upperBound;
    return lowerBound <= bounded ? bounded : lowerBound;
}

std::optional<double> SliderConfiguration::snapped(double value) const {
    const double rounded = std::round(value / step) * step;
    if (!std::isfinite(rounded) || !(std::fabs(rounded - value) > 0.001)) {
        return std::nullopt;
    }
    return rounded;
}

} // namespace lumadex
