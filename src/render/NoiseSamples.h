#pragma once

#include <cstdint>
#include <vector>

namespace lumadex {

// The grain of the backdrop effects and of the noise pattern: a fixed pseudo-random sequence, so
// the same settings and size always give the same dots, render after render.
namespace noise {

// Initial generator states: the ASCII codes of "LUMADEX" followed by 0x01 (effects grain) or
// 0x02 (pattern noise).
inline constexpr std::uint64_t kEffectsSeed = 0x4C554D4144455801ULL;
inline constexpr std::uint64_t kPatternSeed = 0x4C554D4144455802ULL;
inline constexpr double kEffectsAreaPerDot = 50; // square points per dot at full strength
inline constexpr double kPatternAreaPerDot = 100;
inline constexpr std::int64_t kEffectsMaxDots = 10000;
inline constexpr std::int64_t kPatternMaxDots = 5000;

// One dot: its position as fractions of the width and height (from the top left), its relative
// opacity, and whether it is white (effects grain only).
struct Sample {
    double normalizedX = 0;
    double normalizedY = 0;
    double alphaUnit = 0;
    bool isLight = false;
};

// SplitMix64 with its published constants.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// `count` samples from a generator started at `seed`; four draws per sample.
std::vector<Sample> samples(std::uint64_t seed, std::int64_t count);

// How many dots cover a width x height area at `scale` pixels per point: columns x rows /
// areaPerDot x amount (amount clamped to 0 to 1), truncated, 0 when not positive, at most
// maxDots. Non-finite sizes give 0 or the cap, never an unbounded count.
std::int64_t dotCount(double width, double height, double scale, double amount, double areaPerDot,
                      std::int64_t maxDots);

} // namespace noise
} // namespace lumadex
