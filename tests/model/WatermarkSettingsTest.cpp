#include "model/WatermarkSettings.h"

#include "TestJson.h"

namespace lumadex {
namespace {

WatermarkPreset presetWithBits(std::uint64_t bits) {
    WatermarkSettings settings;
    settings.type = WatermarkType::image;
    settings.imageData = QByteArray("\x89PNG\r\n", 6);
    settings.opacity = 3;
    settings.scale = 0.9;
    return WatermarkPreset{
        QUuid::fromString(QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3")),
        QStringLiteral("Logo"), settings, Date::fromBitPattern(bits)};
}

TEST(WatermarkSettingsTest, PanelStartingValueRoundTrips) {
    const WatermarkSettings settings;
    EXPECT_EQ(settings.textContent, QString::fromUtf8("© Lumadex"));
    EXPECT_FALSE(settings.toJson().contains("imageData"));
    test::expectRoundTrip(settings);
    test::expectRoundTrip(presetWithBits(0).settings);
}

TEST(WatermarkSettingsTest, DecodesStrictly) {
    Json noFont = WatermarkSettings{}.toJson();
    noFont.erase("fontName");
    Json badPosition = WatermarkSettings{}.toJson();
    badPosition["position"] = "middle";
    Json nullImage = WatermarkSettings{}.toJson();
    nullImage["imageData"] = nullptr;
    EXPECT_EQ(WatermarkSettings::fromJson(noFont).error().kind, DecodeErrorKind::keyNotFound);
    EXPECT_EQ(WatermarkSettings::fromJson(badPosition).error().kind,
              DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(*WatermarkSettings::fromJson(nullImage), WatermarkSettings{});
    EXPECT_EQ(watermarkPositionFromRawValue("center"), WatermarkPosition::center);
}

TEST(WatermarkSettingsTest, EmptyPictureDiffersFromNoPicture) {
    Json emptyPicture = WatermarkSettings{}.toJson();
    emptyPicture["imageData"] = "";
    const WatermarkSettings b = test::decodeOrFail<WatermarkSettings>(emptyPicture.dump());
    ASSERT_TRUE(b.imageData);
    EXPECT_TRUE(b.imageData->isEmpty());
    EXPECT_NE(WatermarkSettings{}, b);
    test::expectRoundTrip(b);
}

TEST(WatermarkSettingsTest, PlacementOnTheGrid) {
    const QSizeF mark(200, 50);
    const QSizeF image(1000, 800);
    struct Case {
        WatermarkPosition position;
        QPointF origin;
    };
    for (const Case& c :
         {Case{WatermarkPosition::bottomRight, {780, 730}},
          Case{WatermarkPosition::center, {400, 375}},
          Case{WatermarkPosition::topCenter, {400, 20}}, Case{WatermarkPosition::topLeft, {20, 20}},
          Case{WatermarkPosition::middleRight, {780, 375}},
          Case{WatermarkPosition::bottomLeft, {20, 730}}}) {
        EXPECT_EQ(watermarkOrigin(c.position, mark, image, 20, 20), c.origin)
            << rawValue(c.position);
    }
    EXPECT_EQ(watermarkOrigin(WatermarkPosition::bottomRight, QSizeF(2000, 50), image, 20, 20),
              QPointF(-1020, 730));
}

TEST(WatermarkPresetTest, BitPatternRoundTripsEveryValue) {
    for (std::uint64_t bits :
         {std::uint64_t{0}, std::uint64_t{1}, std::bit_cast<std::uint64_t>(7.6e8),
          std::bit_cast<std::uint64_t>(-1.5e9), std::uint64_t{1} << 63,
          (std::uint64_t{1} << 63) + 1}) {
        const WatermarkPreset preset = presetWithBits(bits);
        const Json written = Json::parse(preset.toJson().dump());
        const auto read = WatermarkPreset::fromJson(written);
        ASSERT_TRUE(read) << bits;
        EXPECT_EQ(read->createdAt.bitPattern(), bits);
        EXPECT_EQ(read->settings, preset.settings);
        EXPECT_EQ(read->id, preset.id);
    }
    const WatermarkPreset preset =
        presetWithBits(std::bit_cast<std::uint64_t>(7.6e8 + 0.123456789));
    const auto text = encodeJsonDocument(preset.toJson());
    ASSERT_TRUE(text);
    EXPECT_EQ(*WatermarkPreset::fromJson(*parseJsonDocument(*text)), preset);
    EXPECT_TRUE(text->contains("\"id\":\"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3\""));
}

TEST(WatermarkPresetTest, CreatedAtFallbackAndFailures) {
    Json both = presetWithBits(std::bit_cast<std::uint64_t>(100.0)).toJson();
    both["createdAt"] = "garbage";
    EXPECT_EQ(WatermarkPreset::fromJson(both)->createdAt.secondsSinceReferenceDate, 100.0);

    for (const bool asNull : {true, false}) {
        Json onlyDate = presetWithBits(0).toJson();
        onlyDate["createdAt"] = 1738314307.5;
        if (asNull) {
            onlyDate["createdAtBitPattern"] = nullptr;
        } else {
            onlyDate.erase("createdAtBitPattern");
        }
        const auto read = WatermarkPreset::fromJson(onlyDate);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->createdAt.secondsSince1970(), 1738314307.5);
    }
    Json neither = presetWithBits(0).toJson();
    neither.erase("createdAt");
    neither.erase("createdAtBitPattern");
    EXPECT_EQ(WatermarkPreset::fromJson(neither).error().kind, DecodeErrorKind::keyNotFound);
    for (const char* bad : {"-1", "1.5", "\"42\""}) {
        Json preset = presetWithBits(0).toJson();
        preset["createdAtBitPattern"] = Json::parse(bad);
        const auto read = WatermarkPreset::fromJson(preset);
        ASSERT_FALSE(read) << bad;
        EXPECT_NE(read.error().kind, DecodeErrorKind::keyNotFound);
    }
}

// A preset whose creation date the writer could not store again (NaN or infinite: the list's
// encoder would fail with nonFiniteNumber and a re-save would lose every preset) is refused
// when read, as corrupted data.
TEST(WatermarkPresetTest, ANonFiniteCreationDateIsCorruptedData) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const std::uint64_t bits :
         {std::numeric_limits<std::uint64_t>::max(), std::bit_cast<std::uint64_t>(nan),
          std::bit_cast<std::uint64_t>(infinity), std::bit_cast<std::uint64_t>(-infinity)}) {
        Json preset = presetWithBits(0).toJson();
        preset["createdAtBitPattern"] = bits;
        const auto read = WatermarkPreset::fromJson(preset);
        ASSERT_FALSE(read) << bits;
        EXPECT_EQ(read.error().kind, DecodeErrorKind::dataCorrupted) << bits;
    }
    // What is read can always be written again.
    const auto read =
        WatermarkPreset::fromJson(presetWithBits(std::bit_cast<std::uint64_t>(-1.5e9)).toJson());
    ASSERT_TRUE(read);
    EXPECT_TRUE(encodeJsonDocument(read->toJson()).has_value());
}

TEST(WatermarkPresetTest, ErrorMessages) {
    EXPECT_EQ(WatermarkError::duplicateName(QStringLiteral("Logo")).message(),
              QStringLiteral("Preset name already exists: Logo"));
    EXPECT_EQ(WatermarkError::saveFailed(QStringLiteral("disk full")).message(),
              QStringLiteral("Failed to save preset: disk full"));
    EXPECT_EQ((WatermarkError{WatermarkError::Kind::encodingFailed, {}}).message(),
              QStringLiteral("Failed to encode preset data"));
    EXPECT_EQ(displayName(WatermarkPosition::bottomCenter), QStringLiteral("Bottom Center"));
}

} // namespace
} // namespace lumadex
