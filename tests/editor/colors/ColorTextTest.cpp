// The hex and RGB texts of a colour and their reading back, as the colour inputs use them.
#include "editor/colors/ColorText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

TEST(ColorTextTest, HexTextsThatAreColoursAndThoseThatAreNot) {
    const CodableColor orange{1, 136 / 255.0, 0, 1};
    for (const char* text :
         {"FF8800", "ff8800", "#FF8800", " #ff8800 ", "\t#ff8800\n", "f80", "#F80"}) {
        EXPECT_EQ(colorFromHex(QString::fromUtf8(text)), orange) << text;
    }
    for (const char* text : {"", "#", "FF88", "FF880", "FF8800FF", "GG8800", "FF 8800", "##F80",
                             "0x12AB", "+12345", "-12345", "ＦＦ8800"}) {
        EXPECT_EQ(colorFromHex(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

TEST(ColorTextTest, HexAndRgbFormsRoundHalvesAwayAndClampStrayChannels) {
    const struct {
        CodableColor color;
        const char* hex;
        std::array<int, 3> rgb;
    } cases[] = {
        {{0.5, 0.999, 0, 1}, "80FF00", {128, 255, 0}},
        {{0.2, 0.4, 0.6, 0.3}, "336699", {51, 102, 153}},
        {{127.5 / 255, 0.001, 1, 1}, "8000FF", {128, 0, 255}},
        // Hand-edited documents: clamped before the integer conversion, never "1FE" or "-1".
        {{2, -0.5, std::numeric_limits<double>::quiet_NaN(), 1}, "FF0000", {255, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatColorAsHex(c.color), c.hex);
        EXPECT_EQ(rgbComponents(c.color), c.rgb) << c.hex;
    }
}

TEST(ColorTextTest, TheLiveHexVerdict) {
    const struct {
        const char* text;
        bool valid;
        const char* message;
    } cases[] = {
        {"", true, ""},
        {"#", true, ""},
        {"f80", true, ""},
        {" #FF8800 ", true, ""},
        {"FF88", false, "Use 3 or 6 hex digits"},
        {"FF8800FF", false, "Use 3 or 6 hex digits"},
        {"FF 88", false, "Invalid characters"},
        {"##F80", false, "Invalid characters"},
    };
    for (const auto& c : cases) {
        const HexVerdict verdict = validateHex(QString::fromUtf8(c.text));
        EXPECT_EQ(verdict.isValid, c.valid) << c.text;
        EXPECT_EQ(verdict.message, QString::fromUtf8(c.message)) << c.text;
    }
}

TEST(ColorTextTest, ChannelFieldsKeepNumeralsAndCommitClampedNumbers) {
    const struct {
        const char* typed;
        const char* kept;
        bool valid;
        const char* committed;
    } cases[] = {
        {"12a", "12", true, "12"},
        {"255", "255", true, "255"},
        {"256", "256", false, "255"},
        {"300x", "300", false, "255"},
        {"", "", true, "0"},
        {"½", "½", false, "0"},
        {"٣", "٣", false, "0"},
        {"-5", "5", true, "5"},
        {"99999999999999999999", "99999999999999999999", false, "0"},
    };
    for (const auto& c : cases) {
        const QString kept = numericCharactersOnly(QString::fromUtf8(c.typed));
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(isValidChannelText(kept), c.valid) << c.typed;
        EXPECT_EQ(committedChannelText(kept), c.committed) << c.typed;
    }
    EXPECT_EQ(readDecimalInteger(u"-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(readDecimalInteger(u"9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(readDecimalInteger(u"9223372036854775808"), std::nullopt);
    EXPECT_EQ(committedChannelText(u"-7"), "0");
    EXPECT_EQ(committedChannelText(u"+300"), "255");
}

} // namespace
} // namespace lumadex
