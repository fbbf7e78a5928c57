#include "render/NoiseSamples.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumadex::noise {

namespace {

constexpr double kTwoTo64 = 18446744073709551616.0;

double unit(std::uint64_t value) {
    return static_cast<double>(value) / kTwoTo64;
}

} // namespace

std::vector<Sample> samples(std::uint64_t seed, std::int64_t count) {
    std::vector<Sample> result;
    if (count <= 0) {
        return result;
    }
    result.reserve(static_cast<std::size_t>(count));
    SplitMix64 generator(seed);
    for (std::int64_t i = 0; i < count; ++i) {
        Sample sample;
        sample.normalizedX = unit(generator.next());
        sample.normalizedY = unit(generator.next());
        sample.alphaUnit = unit(generator.next());
        sample.isLight = (generator.next() & 1U) == 0;
        result.push_back(sample);
    }
    return result;
}

std::int64_t dotCount(double width, double height, double scale, double amount, double areaPerDot,
                      std::int64_t maxDots) {
    const double a = std::isnan(amount) ? 0 : std::clamp(amount, 0.0, 1.0);
    const double s = std::max(scale, std::numeric_limits<double>::denorm_min());
    const double columns = width / s;
    const double rows = height / s;
    if (!(columns > 0) || !(rows > 0)) {
        return 0;
    }
    const double n = std::trunc(columns * rows / areaPerDot * a);
    if (!(n > 0)) {
        return 0;
    }
    if (n >= static_cast<double>(maxDots)) {
        return maxDots;
    }
    return static_cast<std::int64_t>(n);
}

} // namespace lumadex::noise
