// The size and length badge: its two formatters (halves away from zero, a dash for values with
// no whole-number form) and its placement and size.
#include "QtPrinters.h"

#include "editor/annotation-toolbar/DimensionLabelView.h"

#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(DimensionLabelFormat, DimensionsRoundEachValueHalvesAwayFromZero) {
    struct Case {
        double width, height;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "0 × 0"},
        {99.5, 10.49, "100 × 10"},
        {-2.5, 3, "-3 × 3"},
        {120, 80, "120 × 80"},
        {-0.4, 1234567.5, "0 × 1234568"},
        {nan, 10, "– × 10"},
        {10, -inf, "10 × –"},
        {9.3e18, 1, "– × 1"},                                    // beyond 64 bits once rounded
        {-9223372036854775808.0, 1, "-9223372036854775808 × 1"}, // the lowest that fits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DimensionLabelView::formatDimensions(c.width, c.height),
                  QString::fromUtf8(c.text))
            << c.width << " " << c.height;
    }
}

TEST(DimensionLabelFormat, LengthsRoundTheSameWayFollowedByPx) {
    const std::vector<std::pair<double, const char*>> cases = {
        {0.4, "0px"}, {143.5, "144px"}, {-143.5, "-144px"},
        {nan, "–"},   {inf, "–"},       {9223372036854775808.0, "–"}};
    for (const auto& [length, text] : cases) {
        EXPECT_EQ(DimensionLabelView::formatLength(length), QString::fromUtf8(text)) << length;
    }
}

TEST(DimensionLabelView, IsCentredOnPositionPlusOffsetWithTheSameSizeWhenSnapped) {
    const DimensionLabelView plain(QStringLiteral("120 × 80"), {50, 60}, {0, -20}, false);
    const DimensionLabelView snapped(QStringLiteral("120 × 80"), {50, 60}, {0, -20}, true);
    EXPECT_EQ(plain.boundingRect(), snapped.boundingRect());
    EXPECT_EQ(plain.sceneBoundingRect().center(), QPointF(50, 40));
    EXPECT_GT(plain.boundingRect().width(), plain.boundingRect().height());
    const DimensionLabelView longer(QStringLiteral("1200 × 800"), {50, 60}, {0, -20}, false);
    EXPECT_GT(longer.boundingRect().width(), plain.boundingRect().width());
    EXPECT_TRUE(plain.shape().isEmpty()) << "the badge takes no pointer input";
}

} // namespace
} // namespace lumadex
