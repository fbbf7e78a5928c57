#include "model/BackdropSettings.h"

#include "TestJson.h"

namespace lumadex {
namespace {

constexpr const char* effects = R"("effects":{"blur":0,"noise":0,"saturation":100})";

std::string backdrop(const std::string& extra) {
    return std::string(R"({"type":"solid","opacity":1,"padding":32,)") + effects + extra + "}";
}

BackdropSettings fullBackdrop() {
    BackdropSettings b;
    b.type = BackdropType::image;
    b.gradientPreset = QStringLiteral("ocean");
    b.customGradientColors = std::vector<CodableColor>{{1, 0, 0, 1}, {0, 0, 1, 0.5}};
    b.opacity = 0.75;
    b.padding = 150;
    b.effects = BackdropEffects{3, 40, 180};
    b.pattern = PatternSettings{PatternType::stripes, 0.3, 0.7, CodableColor{0.1, 0.2, 0.3, 0.4}};
    b.overlay = OverlaySettings{OverlayType::vignette, 35, OverlayPosition::underlay};
    b.imageSettings = ImageBackdropSettings{
        QByteArray("\x89PNG\0\1", 6), QStringLiteral("/tmp/a.png"), 2, 80, ImageScaleFit::stretch};
    b.portrait = PortraitSettings{PortraitEffectType::stage, 1000, -5};
    return b;
}

TEST(BackdropSettingsTest, DefaultBackdropWritesFiveKeys) {
    EXPECT_EQ(
        BackdropSettings{}.toJson(),
        Json::parse(
            R"({"type":"solid","solidColor":{"red":0.2,"green":0.2,"blue":0.3,"alpha":1},"opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100}})"));
}

TEST(BackdropSettingsTest, RoundTrips) {
    test::expectRoundTrip(BackdropSettings{});
    test::expectRoundTrip(fullBackdrop());
    BackdropSettings emptyData = fullBackdrop();
    emptyData.imageSettings->imageData = QByteArray();
    emptyData.customGradientColors = std::vector<CodableColor>{};
    test::expectRoundTrip(emptyData);
}

TEST(BackdropSettingsTest, OptionalPartsMayBeMissingOrNull) {
    const BackdropSettings minimal = test::decodeOrFail<BackdropSettings>(backdrop(""));
    EXPECT_FALSE(minimal.solidColor);
    EXPECT_FALSE(minimal.gradientPreset);
    EXPECT_FALSE(minimal.customGradientColors);
    EXPECT_FALSE(minimal.pattern || minimal.overlay || minimal.imageSettings || minimal.portrait);
    EXPECT_EQ(minimal.effects, BackdropEffects{});

    const BackdropSettings nulls = test::decodeOrFail<BackdropSettings>(backdrop(
        R"(,"solidColor":null,"gradientPreset":null,"customGradientColors":null,"pattern":null,"overlay":null,"imageSettings":null,"portrait":null,"unknown":[1])"));
    EXPECT_EQ(nulls, minimal);
}

TEST(BackdropSettingsTest, DecodesStrictly) {
    test::expectFailures<BackdropSettings>({
        {R"({"type":"solid","opacity":1,"effects":{"blur":0,"noise":0,"saturation":100}})",
         DecodeErrorKind::keyNotFound},
        {R"({"type":"linear","opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100}})",
         DecodeErrorKind::dataCorrupted},
        {R"({"type":"solid","opacity":"1","padding":32,"effects":{"blur":0,"noise":0,"saturation":100}})",
         DecodeErrorKind::typeMismatch},
        {R"({"type":"solid","opacity":1,"padding":32,"effects":{"blur":0,"noise":0}})",
         DecodeErrorKind::keyNotFound},
        {R"({"type":"solid","opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100},"pattern":{"type":"hearts","intensity":1,"thickness":1,"color":{"red":0,"green":0,"blue":0,"alpha":1}}})",
         DecodeErrorKind::dataCorrupted},
        {R"({"type":"solid","opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100},"overlay":{"type":"vignette","opacity":35}})",
         DecodeErrorKind::keyNotFound},
        {R"({"type":"solid","opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100},"customGradientColors":[{"red":0,"green":0,"blue":0}]})",
         DecodeErrorKind::keyNotFound},
        {R"({"type":"solid","opacity":1,"padding":32,"effects":{"blur":0,"noise":0,"saturation":100},"imageSettings":{"imageData":"@@","blur":0,"opacity":1,"scaleFit":"fill"}})",
         DecodeErrorKind::dataCorrupted},
        {R"([])", DecodeErrorKind::typeMismatch},
    });
    const auto nested = BackdropSettings::fromJson(
        Json::parse(backdrop(R"(,"overlay":{"type":"vignette","opacity":35})")));
    EXPECT_EQ(nested.error().codingPath, (std::vector<std::string>{"overlay", "position"}));
}

TEST(BackdropSettingsTest, DecodingKeepsNumbersAndClampedLimitsThem) {
    BackdropSettings b = test::decodeOrFail<BackdropSettings>(
        R"({"type":"solid","opacity":-0.5,"padding":150,"effects":{"blur":11,"noise":-3,"saturation":250},)"
        R"("pattern":{"type":"dots","intensity":2,"thickness":-1,"color":{"red":2,"green":0,"blue":0,"alpha":1}},)"
        R"("overlay":{"type":"none","opacity":120,"position":"overlay"},)"
        R"("imageSettings":{"blur":-2,"opacity":150,"scaleFit":"fit"},)"
        R"("portrait":{"effectType":"blur","position":1000,"distance":-5}})");
    EXPECT_EQ(b.padding, 150);
    const BackdropSettings c = b.clamped();
    EXPECT_EQ(c.opacity, 0);
    EXPECT_EQ(c.padding, 100);
    EXPECT_EQ(c.effects, (BackdropEffects{10, 0, 200}));
    EXPECT_EQ(c.pattern->intensity, 1);
    EXPECT_EQ(c.pattern->thickness, 0);
    EXPECT_EQ(c.pattern->color, (CodableColor{2, 0, 0, 1}));
    EXPECT_EQ(c.overlay->opacity, 100);
    EXPECT_EQ(c.imageSettings->blur, 0);
    EXPECT_EQ(c.imageSettings->opacity, 100);
    EXPECT_EQ(c.portrait, (PortraitSettings{PortraitEffectType::blur, 1000, -5}));

    b.opacity = std::nan("");
    b.effects.saturation = std::nan("");
    b.overlay->opacity = std::numeric_limits<double>::infinity();
    const BackdropSettings n = b.clamped();
    EXPECT_EQ(n.opacity, 1);
    EXPECT_EQ(n.effects.saturation, 200);
    EXPECT_EQ(n.overlay->opacity, 100);
    // An absent part stays absent.
    EXPECT_FALSE(BackdropSettings{}.clamped().pattern);
    EXPECT_EQ(BackdropSettings{}.clamped(), BackdropSettings{});
}

TEST(BackdropSettingsTest, EqualityComparesPresenceOfParts) {
    BackdropSettings a;
    BackdropSettings b;
    b.overlay = OverlaySettings{OverlayType::none, 10, OverlayPosition::overlay};
    EXPECT_NE(a, b);
    ImageBackdropSettings noData{std::nullopt, std::nullopt, 0, 100, ImageScaleFit::fill};
    ImageBackdropSettings emptyData = noData;
    emptyData.imageData = QByteArray();
    EXPECT_NE(noData, emptyData);
    b = a;
    b.solidColor->alpha = 0.99;
    EXPECT_NE(a, b);
}

TEST(BackdropSubSettingsTest, LabelsAndRawValues) {
    EXPECT_EQ(displayName(OverlayType::diagonalShadow), QStringLiteral("Diagonal Shadow"));
    EXPECT_EQ(displayName(OverlayPosition::underlay), QStringLiteral("Underlay"));
    EXPECT_EQ(displayName(ImageScaleFit::stretch), QStringLiteral("Stretch"));
    EXPECT_EQ(patternTypeFromRawValue("noise"), PatternType::noise);
    EXPECT_EQ(patternTypeFromRawValue("Noise"), std::nullopt);
    EXPECT_EQ(allPatternTypes.size(), 8u);
    test::expectRoundTrip(OverlaySettings{OverlayType::vignette, 35, OverlayPosition::underlay});
    test::expectRoundTrip(EffectPreset{QStringLiteral("soft"), QStringLiteral("Soft"), 2, 10, 90});
    const auto image = test::decodeOrFail<ImageBackdropSettings>(
        R"({"imageData":null,"blur":0,"opacity":100,"scaleFit":"fill"})");
    EXPECT_FALSE(image.imageData);
    EXPECT_FALSE(image.imagePath);
}

} // namespace
} // namespace lumadex
