#pragma once

#include <cstdint>
#include <limits>

namespace lumadex::markerNumbers {

// The largest number a numbered marker takes from typed text or from a stored edit. Larger
// numbers are refused there; arithmetic on numbers already placed saturates instead of
// overflowing.
inline constexpr std::int64_t maximum = 1'000'000;

// `number` + 1, staying at the largest 64-bit value instead of wrapping.
constexpr std::int64_t successor(std::int64_t number) {
    return number == std::numeric_limits<std::int64_t>::max() ? number : number + 1;
}

} // namespace lumadex::markerNumbers
