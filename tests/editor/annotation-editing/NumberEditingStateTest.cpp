#include "editor/annotation-editing/NumberEditingState.h"
#include "editor/annotation-editing/MarkerNumbers.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

TEST(NumberEditingStateTest, ParsesOnlyWholePositiveDecimalsUpToTheMarkerBound) {
    const std::vector<std::pair<QString, std::optional<std::int64_t>>> cases{
        {"12", 12},
        {"+7", 7},
        {"007", 7},
        {"1", 1},
        {"1000000", 1'000'000},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"++5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {QString::fromUtf8("١٢"), std::nullopt}, // Arabic-Indic digits are not decimal here
        {"1000001", std::nullopt},               // above the bound for marker numbers
        {"9223372036854775807", std::nullopt},
        {"12345678901234567890", std::nullopt}, // twenty digits, beyond 64 bits
    };
    for (const auto& [input, expected] : cases) {
        NumberEditingState state;
        state.inputValue = input;
        EXPECT_EQ(state.parsedNumber(), expected) << input.toStdString();
    }
}

TEST(NumberEditingStateTest, StatesAreEqualOnlyWhenAllFourFieldsAre) {
    NumberEditingState a;
    NumberEditingState b;
    EXPECT_EQ(a, b);
    b.errorMessage = QStringLiteral("Please enter a positive integer");
    EXPECT_NE(a, b);
}

TEST(MarkerNumbersTest, SuccessorSaturatesAtTheLargestValue) {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(markerNumbers::successor(1), 2);
    EXPECT_EQ(markerNumbers::successor(largest - 1), largest);
    EXPECT_EQ(markerNumbers::successor(largest), largest);
}

} // namespace
} // namespace lumadex
