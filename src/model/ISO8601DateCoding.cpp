#include "model/ISO8601DateCoding.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumadex {

namespace {

using namespace std::chrono;

constexpr double secondsPerDay = 86400.0;

// Reads exactly `count` decimal digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool charAt(std::string_view text, std::size_t pos, char expected) {
    return pos < text.size() && text[pos] == expected;
}

} // namespace

std::optional<std::string> formatISO8601Date(Date date) {
    const double seconds = date.secondsSince1970();
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    // Whole microseconds first, so that a time read from ".250" (held as 0.2499999...) still
    // writes 250 milliseconds; then the milliseconds, rounded down.
    const double totalMilliseconds = std::floor(std::round(seconds * 1.0e6) / 1000.0);
    const double dayNumber = std::floor(totalMilliseconds / (secondsPerDay * 1000.0));
    // Years 0 to 9999 lie within ±2.1 million days of 1970.
    if (std::fabs(dayNumber) > 3.0e6) {
        return std::nullopt;
    }
    const auto millisecondsOfDay =
        static_cast<long long>(totalMilliseconds - dayNumber * secondsPerDay * 1000.0);
    const year_month_day ymd{sys_days{days{static_cast<long long>(dayNumber)}}};
    const int yearValue = static_cast<int>(ymd.year());
    if (yearValue < 0 || yearValue > 9999) {
        return std::nullopt;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ", yearValue,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  millisecondsOfDay / 3600000, millisecondsOfDay / 60000 % 60,
                  millisecondsOfDay / 1000 % 60, millisecondsOfDay % 1000);
    return std::string(buffer);
}

std::optional<Date> parseISO8601Date(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss[.fff...](Z|±HH:mm)
    const auto yearValue = digits(text, 0, 4);
    const auto monthValue = digits(text, 5, 2);
    const auto dayValue = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!yearValue || !monthValue || !dayValue || !hour || !minute || !second ||
        !charAt(text, 4, '-') || !charAt(text, 7, '-') || !charAt(text, 10, 'T') ||
        !charAt(text, 13, ':') || !charAt(text, 16, ':')) {
        return std::nullopt;
    }
    const year_month_day ymd{year{*yearValue}, month{static_cast<unsigned>(*monthValue)},
                             day{static_cast<unsigned>(*dayValue)}};
    if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    std::size_t pos = 19;
    double fraction = 0;
    if (charAt(text, pos, '.')) {
        const std::size_t start = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
        const std::string digitsText = "0." + std::string(text.substr(start, pos - start));
        const auto result =
            std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), fraction);
        if (result.ec != std::errc()) {
            return std::nullopt;
        }
    }
    int offsetSeconds = 0;
    if (charAt(text, pos, 'Z')) {
        ++pos;
    } else if (charAt(text, pos, '+') || charAt(text, pos, '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        const auto offsetHours = digits(text, pos + 1, 2);
        const auto offsetMinutes = digits(text, pos + 4, 2);
        if (!offsetHours || !offsetMinutes || !charAt(text, pos + 3, ':') || *offsetHours > 23 ||
            *offsetMinutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        pos += 6;
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    const double dayNumber = static_cast<double>(sys_days{ymd}.time_since_epoch().count());
    const double secondsOfDay = *hour * 3600.0 + *minute * 60.0 + *second;
    const double since1970 = dayNumber * secondsPerDay + secondsOfDay - offsetSeconds;
    // The writer keeps milliseconds: a finer fraction is rounded to the millisecond here, so a
    // date read, written and read again is the date first read. Added last, relative to the
    // reference date, to keep its precision.
    const Date date{since1970 - Date::referenceDateOffsetFrom1970 +
                    std::round(fraction * 1000.0) / 1000.0};
    // A date the writer cannot write (a year outside 0000 to 9999 once in UTC) is refused here,
    // so that a document read can always be written again.
    if (!formatISO8601Date(date)) {
        return std::nullopt;
    }
    return date;
}

Json encodeISO8601Date(Date date) {
    if (const auto text = formatISO8601Date(date)) {
        return *text;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

Decoded<Date> decodeISO8601Date(const Json& value) {
    auto text = json::decodeString(value);
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    const std::string utf8 = json::toStd(*text);
    if (const auto date = parseISO8601Date(utf8)) {
        return *date;
    }
    return std::unexpected(
        DecodeError::dataCorrupted("Expected an ISO-8601 date string, got " + utf8));
}

} // namespace lumadex
