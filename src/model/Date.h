#pragma once

#include <QDateTime>
#include <bit>
#include <cstdint>

namespace lumadex {

// An instant, held the way stored documents count it: seconds (a 64-bit float) from
// 2001-01-01 00:00:00 UTC. Keeping the double itself lets a stored bit pattern come back
// exactly, finer than the milliseconds of QDateTime.
struct Date {
    // Seconds between 1970-01-01 and 2001-01-01, both UTC.
    static constexpr double referenceDateOffsetFrom1970 = 978307200.0;

    double secondsSinceReferenceDate = 0;

    // The exact instant (floating-point equality).
    bool operator==(const Date&) const = default;

    static Date now();
    static Date fromSecondsSince1970(double seconds) {
        return Date{seconds - referenceDateOffsetFrom1970};
    }
    static Date fromBitPattern(std::uint64_t bits) { return Date{std::bit_cast<double>(bits)}; }
    static Date fromDateTime(const QDateTime& dateTime);

    double secondsSince1970() const {
        return secondsSinceReferenceDate + referenceDateOffsetFrom1970;
    }
    std::uint64_t bitPattern() const {
        return std::bit_cast<std::uint64_t>(secondsSinceReferenceDate);
    }
    // To the millisecond, in UTC.
    QDateTime toDateTime() const;
};

} // namespace lumadex
