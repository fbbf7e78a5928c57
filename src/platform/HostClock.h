#pragma once

#include <cstdint>
#include <ctime>

namespace lumadex {

// Nanoseconds of CLOCK_MONOTONIC: the clock screen-stream frames and sound are stamped with.
inline int64_t hostTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace lumadex
