#pragma once

#include <QRgb>

#include <array>
#include <cstdint>

namespace lumadex::backdrop {

// Saturation mixes each component with the pixel's luma: c' = luma (1 - f) + c f. Both terms are
// looked up per component level in units of 1/65536, so a pixel costs six lookups and no
// multiplication; the tables round each entry, which keeps results within a level of the exact
// mix. Components are premultiplied (luma and the mix are linear) and each result is kept within
// the pixel's alpha; fully transparent pixels are left as they are.
struct SaturationTables {
    std::array<std::int32_t, 256> lumaRed;
    std::array<std::int32_t, 256> lumaGreen;
    std::array<std::int32_t, 256> lumaBlue;
    std::array<std::int32_t, 256> own;

    // `factor` within +-16, where every sum still fits 32 bits.
    explicit SaturationTables(double factor);

    // Saturates row[from, to), as fast as the processor allows.
    void apply(QRgb* row, int from, int to) const;
    // The same, a pixel at a time.
    void applyOnePixelAtATime(QRgb* row, int from, int to) const;
};

namespace saturation {

// Whether the processor has AVX2, which applyByEightsAvx2 needs.
bool hasAvx2();

// Saturates row[from, to) eight pixels a step, bit for bit as applyOnePixelAtATime; returns where
// it stopped (fewer than eight before `to`). Only for processors with AVX2.
int applyByEightsAvx2(const SaturationTables& tables, QRgb* row, int from, int to);

} // namespace saturation
} // namespace lumadex::backdrop
