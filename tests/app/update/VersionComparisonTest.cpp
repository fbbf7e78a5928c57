// Version order of the minimum-version check: numeric pieces compared in order.
#include "QtPrinters.h"
#include "app/update/UpdateService.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char* running;
    const char* minimum;
    bool allowed;
};

const VersionCase kVersionCases[] = {
    // Trailing zeros and numeric (not textual) order.
    VersionCase{"1.2", "1.2.0", true}, VersionCase{"1.2.0", "1.2", true},
    VersionCase{"1.10", "1.9", true}, VersionCase{"1.9", "1.10", false},
    VersionCase{"1.2.3", "1.2.4", false}, VersionCase{"1.2.4", "1.2.3", true},
    VersionCase{"2.0", "10.0", false}, VersionCase{"01.2", "1.2", true},
    // Pieces that are not whole numbers are dropped: 2.0-beta reads as 2.
    VersionCase{"2.0-beta", "2.0", true}, VersionCase{"1.beta.3", "1.3", true},
    VersionCase{"1.beta.3", "1.4", false}, VersionCase{"2.0-beta", "2.1", false},
    // A missing running version counts as "0".
    VersionCase{"0", "1", false}, VersionCase{"0", "0.0.1", false}, VersionCase{"0", "-1", true},
    // Empty and all-dots minimums allow every version; so does an all-text one.
    VersionCase{"0", "", true}, VersionCase{"0", "...", true}, VersionCase{"1.2", "beta", true},
    VersionCase{"", "", true},
    // Empty pieces are dropped wherever they stand.
    VersionCase{"1..2", "1.2", true}, VersionCase{".1.2.", "1.3", false},
    // Signs: one "+" or "-" before digits; anything more drops the piece.
    VersionCase{"+2", "2", true}, VersionCase{"1.-1", "1", false}, VersionCase{"1.+-1", "1", true},
    VersionCase{"1.++1", "1.1", false}, VersionCase{"1. 2", "1.2", false},
    // 64-bit numbers; a piece that overflows is dropped.
    VersionCase{"9223372036854775807", "9223372036854775806", true},
    VersionCase{"9223372036854775808.5", "5", true},
    VersionCase{"9223372036854775808", "1", false}};

TEST(VersionComparisonTest, ComparesNumericPiecesInOrder) {
    for (const VersionCase& c : kVersionCases) {
        EXPECT_EQ(lumadex::UpdateService::isVersion(QString::fromUtf8(c.running),
                                                    QString::fromUtf8(c.minimum)),
                  c.allowed)
            << '"' << c.running << "\" against the minimum \"" << c.minimum << '"';
    }
}

} // namespace
