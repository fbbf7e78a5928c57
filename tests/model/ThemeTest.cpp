#include "model/Theme.h"
#include "model/EditorStyleSettings.h"
#include "model/GradientPreset.h"

#include "TestJson.h"

namespace lumadex {
namespace {

TEST(EditorStyleSettingsTest, DefaultStyleAndStrictReading) {
    const EditorStyleSettings style;
    const Json json = style.toJson();
    EXPECT_EQ(
        json["mockup"],
        Json::parse(
            R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":0})"));
    EXPECT_EQ(json["frameStyle"], "none");
    EXPECT_EQ(json["backdrop"], BackdropSettings{}.toJson());
    test::expectRoundTrip(style);
    EditorStyleSettings stacked;
    stacked.frameStyle = FrameStyle::stack2;
    stacked.backdrop.padding = 150; // kept as stored; the editor clamps
    test::expectRoundTrip(stacked);
    EXPECT_NE(stacked, style);

    Json emptyBackdrop = json;
    emptyBackdrop["backdrop"] = Json::object();
    Json noFrame = json;
    noFrame.erase("frameStyle");
    Json badFrame = json;
    badFrame["frameStyle"] = "Stack2";
    EXPECT_EQ(EditorStyleSettings::fromJson(emptyBackdrop).error().kind,
              DecodeErrorKind::keyNotFound);
    EXPECT_EQ(EditorStyleSettings::fromJson(noFrame).error().kind, DecodeErrorKind::keyNotFound);
    EXPECT_EQ(EditorStyleSettings::fromJson(badFrame).error().kind, DecodeErrorKind::dataCorrupted);
}

TEST(ThemeTest, BuiltInThemes) {
    const auto& themes = Theme::builtInThemes();
    ASSERT_EQ(themes.size(), 4u);
    EXPECT_EQ(themes[0].name, QStringLiteral("Clean"));
    EXPECT_EQ(themes[0].backdrop.solidColor, (CodableColor{1, 1, 1, 1}));
    EXPECT_EQ(themes[0].mockup,
              (MockupSettings{8, true, ShadowIntensity::low, LightSource::topLeft}));
    EXPECT_EQ(themes[1].frameStyle, FrameStyle::macOS);
    EXPECT_EQ(themes[1].backdrop.solidColor, (CodableColor{0.1, 0.1, 0.15, 1}));
    EXPECT_EQ(themes[2].backdrop.type, BackdropType::gradient);
    EXPECT_FALSE(themes[2].backdrop.solidColor);
    EXPECT_EQ(themes[2].mockup.lightSource, LightSource::top);
    EXPECT_EQ(themes[3].frameStyle, FrameStyle::safari);
    for (const Theme& theme : themes) {
        if (theme.backdrop.gradientPreset) {
            EXPECT_NE(GradientPreset::preset(*theme.backdrop.gradientPreset), nullptr);
        }
        EXPECT_EQ(theme.backdrop.padding, 32);
        EXPECT_EQ(theme.createdAt, theme.updatedAt);
        EXPECT_FALSE(theme.id.isNull());
    }
    EXPECT_EQ(&Theme::builtInThemes(), &themes);
    EXPECT_EQ(Theme::builtInThemes()[0].id, themes[0].id);
}

TEST(ThemeTest, RoundTripsWithIsoDates) {
    Theme theme = Theme::builtInThemes()[2];
    theme.createdAt = Date::fromSecondsSince1970(1738314307);
    theme.updatedAt = Date::fromSecondsSince1970(1738314308.25);
    const Json json = theme.toJson();
    EXPECT_EQ(json["createdAt"], "2025-01-31T09:05:07.000Z");
    EXPECT_EQ(json["id"], json::encodeUuid(theme.id));
    test::expectRoundTrip(theme);

    Json noUpdated = json;
    noUpdated.erase("updatedAt");
    Json numericDate = json;
    numericDate["createdAt"] = 759000000;
    Json dateOnly = json;
    dateOnly["createdAt"] = "2025-01-31";
    Json badBackdrop = json;
    badBackdrop["backdrop"].erase("effects");
    EXPECT_EQ(Theme::fromJson(noUpdated).error().kind, DecodeErrorKind::keyNotFound);
    EXPECT_EQ(Theme::fromJson(numericDate).error().kind, DecodeErrorKind::typeMismatch);
    EXPECT_EQ(Theme::fromJson(dateOnly).error().kind, DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(Theme::fromJson(badBackdrop).error().codingPath,
              (std::vector<std::string>{"backdrop", "effects"}));

    Theme other = theme;
    other.id = QUuid::createUuid();
    EXPECT_NE(other, theme);

    // Another writer's finer fraction: the theme read, saved and read again is the one first read.
    Json finer = json;
    finer["updatedAt"] = "2025-01-31T09:05:08.2504Z";
    const auto read = Theme::fromJson(finer);
    ASSERT_TRUE(read);
    EXPECT_EQ(Theme::fromJson(read->toJson()).value(), *read);
}

TEST(ThemeTest, StorageErrorMessages) {
    EXPECT_EQ(ThemeStorageError::duplicateName(QStringLiteral("Work")).message(),
              QStringLiteral("Theme name already exists: Work"));
    const QUuid id = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3"));
    EXPECT_EQ(ThemeStorageError::themeNotFound(id).message(),
              QStringLiteral("Theme not found: 0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3"));
    EXPECT_EQ((ThemeStorageError{ThemeStorageError::Kind::decodingFailed, {}, {}}).message(),
              QStringLiteral("Theme decoding failed"));
}

} // namespace
} // namespace lumadex
