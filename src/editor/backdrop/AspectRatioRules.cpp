#include "editor/backdrop/AspectRatioRules.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace lumadex::aspectratio {
namespace {

QString twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return QString::fromLatin1(text);
}

// The translated text with the number put where the format's "%.2f" stands. The translation
// is never used as a printf format.
QString filled(const char* format, double value) {
    return QCoreApplication::translate("CustomSizeInputFields", format)
        .replace(QStringLiteral("%.2f"), twoDecimals(value));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `text` is exactly [sign] digits [. digits] [e [sign] digits], with a digit before or
// after the full stop.
bool isDecimalNotation(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == text.size();
}

} // namespace

QSizeF previewShapeSize(std::optional<double> ratio, QSizeF space) {
    if (!ratio) {
        return {0.8 * space.width(), 0.6 * space.height()};
    }
    const double r = *ratio;
    const double a = 0.9 * space.width();
    const double b = 0.9 * space.height();
    if (r >= 1) {
        const double h = a / r;
        return h > b ? QSizeF(r * b, b) : QSizeF(a, h);
    }
    const double w = b * r;
    return w > a ? QSizeF(a, a / r) : QSizeF(w, b);
}

QString ratioText(double ratio) {
    if (ratio == 1.0) {
        return QStringLiteral("1:1");
    }
    if (ratio > 1) {
        return twoDecimals(ratio) + QStringLiteral(":1");
    }
    return QStringLiteral("1:") + twoDecimals(1 / ratio);
}

QString ratioDescription(double ratio) {
    if (std::abs(ratio - 1) < 0.01) {
        return QCoreApplication::translate("CustomSizeInputFields", "1:1 (Square)");
    }
    if (ratio > 1) {
        return filled(QT_TRANSLATE_NOOP("CustomSizeInputFields", "%.2f:1 (Landscape)"), ratio);
    }
    return filled(QT_TRANSLATE_NOOP("CustomSizeInputFields", "1:%.2f (Portrait)"), 1 / ratio);
}

std::optional<double> parseSizeText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const std::string_view notation(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!isDecimalNotation(notation)) {
        return std::nullopt;
    }
    // from_chars takes no plus sign; the notation check has already vouched for the rest.
    const std::string_view number = notation.front() == '+' ? notation.substr(1) : notation;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<AspectRatio> customRatio(const QString& width, const QString& height) {
    const std::optional<double> w = parseSizeText(width);
    const std::optional<double> h = parseSizeText(height);
    if (!w || !h || !(*w > 0) || !(*h > 0)) {
        return std::nullopt;
    }
    const double ratio = *w / *h;
    if (!std::isfinite(ratio) || !(ratio > 0)) {
        return std::nullopt; // 1e300 by 1e-300: too far apart for a ratio
    }
    return AspectRatio{QStringLiteral("Custom"), ratio};
}

QString platformIcon(const QString& platform) {
    if (platform == QLatin1String("Twitter")) {
        return QStringLiteral("bird");
    }
    if (platform == QLatin1String("Instagram")) {
        return QStringLiteral("camera");
    }
    if (platform == QLatin1String("LinkedIn")) {
        return QStringLiteral("briefcase");
    }
    return QStringLiteral("globe");
}

} // namespace lumadex::aspectratio
