#pragma once

#include <QImage>

#include <cstdint>

namespace lumadex {

// How drawTurnedImage samples the interior of the turned picture, where all four neighbours of
// every sample lie in the source. Every kind gives the same pixels bit for bit; they differ only
// in speed and in the processors that have them.
enum class TurnKernel {
    onePixel, // one sample at a time
    sse2,     // four samples a step, each sample's pixels read apart
    avx2,     // four samples a step, their pixels gathered at once
};

// Whether this build and processor have `kernel`.
bool hasTurnKernel(TurnKernel kernel);

// drawTurnedImage with the interior sampled by `kernel`, which must be available.
void drawTurnedImage(const QImage& source, QImage& target, double radians, TurnKernel kernel);

namespace turnkernel {

// Where the stepping sampler reads: the source's first pixel and its pixels per row.
struct Source {
    const std::uint32_t* bits;
    std::int64_t rowPixels;
};

// Samples out[from, to) four at a time with the AVX2 kernel, every sample's four neighbours
// inside the source; u and v (source positions with 32 fractional bits) advance with it.
// Returns where it stopped (fewer than four before `to`). Only for processors with AVX2.
int sampleByFoursAvx2(Source source, std::uint32_t* out, int from, int to, std::int64_t& u,
                      std::int64_t& v, std::int64_t du, std::int64_t dv);

} // namespace turnkernel
} // namespace lumadex
