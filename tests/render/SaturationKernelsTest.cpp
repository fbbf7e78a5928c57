// The saturation that works eight pixels a step agrees bit for bit with the one that works a
// pixel at a time.

#include "render/SaturationTables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumadex::backdrop;

TEST(SaturationKernels, EightAtATimeMatchesOnePixelAtATime) {
    if (!saturation::hasAvx2()) {
        GTEST_SKIP() << "no AVX2 on this processor";
    }
    // Every mix of extreme and middle levels, also colours beyond their alpha and colours under
    // a zero alpha, which are left as they are.
    const int levels[] = {0, 1, 2, 63, 127, 128, 200, 254, 255};
    std::vector<QRgb> row;
    for (const int a : levels) {
        for (const int r : levels) {
            for (const int g : levels) {
                for (const int b : levels) {
                    row.push_back(qRgba(r, g, b, a));
                }
            }
        }
    }
    const int size = static_cast<int>(row.size());
    for (const double factor : {0.0, 0.37, 1.0, 1.5, 2.0, -16.0, 16.0}) {
        const SaturationTables tables(factor);
        // A stretch that starts and ends off a step of eight, with pixels left out on both sides.
        for (const auto& [from, to] : {std::pair{0, size}, std::pair{3, size - 5}}) {
            std::vector<QRgb> expected = row;
            tables.applyOnePixelAtATime(expected.data(), from, to);
            std::vector<QRgb> got = row;
            const int stopped = saturation::applyByEightsAvx2(tables, got.data(), from, to);
            EXPECT_GT(stopped, to - 8);
            EXPECT_LE(stopped, to);
            tables.applyOnePixelAtATime(got.data(), stopped, to);
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(got[x], expected[x])
                    << "factor " << factor << ", pixel " << x << " of " << std::hex << row[x];
            }
        }
    }
}
