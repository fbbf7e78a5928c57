#pragma once

#include <QImage>

namespace lumadex {

// How drawTurnedImage samples the interior of the turned picture, where all four neighbours of
// every sample lie in the source. Both give the same pixels bit for bit; they differ in speed.
enum class TurnKernel {
    onePixel, // one sample at a time
    sse2,     // four samples a step
};

// Whether this build has `kernel`.
bool hasTurnKernel(TurnKernel kernel);

// drawTurnedImage with the interior sampled by `kernel`, which must be available.
void drawTurnedImage(const QImage& source, QImage& target, double radians, TurnKernel kernel);

} // namespace lumadex
