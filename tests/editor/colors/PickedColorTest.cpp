#include "editor/colors/PickedColor.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct TextCase {
    double red, green, blue, alpha;
    const char* hex;
    const char* rgb;
    const char* hsl;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}

class PickedColorTexts : public ::testing::TestWithParam<TextCase> {};

} // namespace

TEST_P(PickedColorTexts, AllThreeForms) {
    const TextCase& c = GetParam();
    const PickedColor color(c.red, c.green, c.blue, c.alpha);
    EXPECT_EQ(color.hexString().toStdString(), c.hex);
    EXPECT_EQ(color.rgbString().toStdString(), c.rgb);
    EXPECT_EQ(color.hslString().toStdString(), c.hsl);
    EXPECT_EQ(color.formattedString(ColorFormat::hex), color.hexString());
    EXPECT_EQ(color.formattedString(ColorFormat::rgb), color.rgbString());
    EXPECT_EQ(color.formattedString(ColorFormat::hsl), color.hslString());
}

INSTANTIATE_TEST_SUITE_P(
    Worked, PickedColorTexts,
    ::testing::Values(
        TextCase{1, 0, 0, 1, "#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)"},
        TextCase{0.5, 0.5, 0.5, 1, "#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)"},
        TextCase{0.2, 0.4, 0.6, 1, "#336699", "rgb(51, 102, 153)", "hsl(210, 50%, 40%)"},
        TextCase{1, 1, 1, 0.5, "#FFFFFF80", "rgba(255, 255, 255, 0.50)", "hsla(0, 0%, 100%, 0.50)"},
        TextCase{0, 0, 0, 0, "#00000000", "rgba(0, 0, 0, 0.00)", "hsla(0, 0%, 0%, 0.00)"},
        // Hue 359.76 rounds after the wrap and prints as 360.
        TextCase{1, 0, 0.004, 1, "#FF0001", "rgb(255, 0, 1)", "hsl(360, 100%, 50%)"},
        // Just below opaque already gives the long forms, with the alpha byte rounded up.
        TextCase{0.2, 0.4, 0.6, 0.999, "#336699FF", "rgba(51, 102, 153, 1.00)",
                 "hsla(210, 50%, 40%, 1.00)"},
        // Green and blue ties take the green branch; blue-dominant takes the blue branch.
        TextCase{0, 1, 1, 1, "#00FFFF", "rgb(0, 255, 255)", "hsl(180, 100%, 50%)"},
        TextCase{0, 0, 1, 1, "#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"}));

TEST(PickedColor, ClampsChannelsAtConstruction) {
    const PickedColor color(1.2, 0.5, -3, -0.1);
    EXPECT_EQ(color.red(), 1);
    EXPECT_EQ(color.blue(), 0);
    EXPECT_EQ(color.alpha(), 0);
}

TEST(PickedColor, RestoredChannelsOutOfRangeStillFormat) {
    const PickedColor color =
        PickedColor::restored(QUuid::createUuid(), 1.5, -0.2, 0.5, 1, QDateTime());
    EXPECT_EQ(color.red(), 1.5);
    EXPECT_EQ(color.hexString(), QStringLiteral("#FF0080"));
    EXPECT_EQ(color.hslString(), QStringLiteral("hsl(330, 100%, 50%)"));
}

TEST(PickedColor, EqualityNeedsTheSameIdAndNearChannels) {
    const QUuid id = QUuid::createUuid();
    const PickedColor a = PickedColor::restored(id, 0.5, 0.5, 0.5, 1, QDateTime());
    EXPECT_EQ(a, PickedColor::restored(id, 0.5009, 0.5, 0.5, 1, QDateTime::currentDateTimeUtc()));
    EXPECT_NE(a, PickedColor::restored(id, 0.5, 0.5, 0.5, 0.998, QDateTime()));
    EXPECT_NE(a, PickedColor::restored(id, 0.5, 0.5011, 0.5, 1, QDateTime()));
    // Two picks of the same colour are two colours.
    EXPECT_NE(PickedColor(0.5, 0.5, 0.5, 1), PickedColor(0.5, 0.5, 0.5, 1));
    const PickedColor copy = a;
    EXPECT_EQ(copy, a);
}

TEST(ColorFormat, RawValuesMatchExactly) {
    EXPECT_EQ(colorFormatFromRawValue(QStringLiteral("HSL")), ColorFormat::hsl);
    EXPECT_EQ(colorFormatFromRawValue(QStringLiteral("HEX")), ColorFormat::hex);
    EXPECT_EQ(colorFormatFromRawValue(QStringLiteral("hex")), std::nullopt);
    EXPECT_EQ(colorFormatFromRawValue(QString()), std::nullopt);
    EXPECT_EQ(rawValue(ColorFormat::rgb), QStringLiteral("RGB"));
}
