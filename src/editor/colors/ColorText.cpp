#include "editor/colors/ColorText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

int channelByte(double channel) {
    if (std::isnan(channel)) {
        return 0;
    }
    // std::round rounds halves away from zero.
    return static_cast<int>(std::round(std::clamp(channel, 0.0, 1.0) * 255.0));
}

// The text trimmed of white space and line breaks at both ends, without one leading "#".
QStringView hexDigitsPart(QStringView text) {
    QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'#')) {
        trimmed = trimmed.sliced(1);
    }
    return trimmed;
}

bool allHexDigits(QStringView digits) {
    return std::ranges::all_of(digits, [](QChar c) { return hexDigitValue(c).has_value(); });
}

} // namespace

std::optional<int> hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return std::nullopt;
}

QString formatColorAsHex(const CodableColor& color) {
    const auto [red, green, blue] = rgbComponents(color);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", red, green, blue);
    return QString::fromLatin1(text);
}

std::array<int, 3> rgbComponents(const CodableColor& color) {
    return {channelByte(color.red), channelByte(color.green), channelByte(color.blue)};
}

std::optional<CodableColor> colorFromHex(QStringView text) {
    const QStringView digits = hexDigitsPart(text);
    if ((digits.size() != 3 && digits.size() != 6) || !allHexDigits(digits)) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (QChar c : digits) {
        const int digit = *hexDigitValue(c);
        // Three digits stand for six: each one twice.
        value = value * (digits.size() == 3 ? 256 : 16) +
                unsigned(digit * (digits.size() == 3 ? 17 : 1));
    }
    return CodableColor{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0,
                        (value & 0xFF) / 255.0, 1};
}

HexVerdict validateHex(QStringView text) {
    if (text.isEmpty()) {
        return {};
    }
    const QStringView digits = hexDigitsPart(text);
    if (!allHexDigits(digits)) {
        return {false, QStringLiteral("Invalid characters")};
    }
    if (digits.isEmpty() || digits.size() == 3 || digits.size() == 6) {
        return {};
    }
    return {false, QStringLiteral("Use 3 or 6 hex digits")};
}

std::optional<std::int64_t> readDecimalInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Accumulated negatively: the magnitude of the lowest value is one more than the highest.
    std::int64_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const int digit = c.unicode() - u'0';
        if (value < (INT64_MIN + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == INT64_MIN) {
            return std::nullopt;
        }
        return -value;
    }
    return value;
}

QString numericCharactersOnly(QStringView text) {
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isNumber(code)) {
            kept.append(text.sliced(i, pair ? 2 : 1));
        }
        i += pair ? 1 : 0;
    }
    return kept;
}

QString committedChannelText(QStringView text) {
    const std::optional<std::int64_t> value = readDecimalInteger(text);
    return QString::number(value ? std::clamp<std::int64_t>(*value, 0, 255) : 0);
}

bool isValidChannelText(QStringView text) {
    if (text.isEmpty()) {
        return true;
    }
    const std::optional<std::int64_t> value = readDecimalInteger(text);
    return value && *value >= 0 && *value <= 255;
}

} // namespace lumadex
