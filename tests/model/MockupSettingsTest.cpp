#include "model/MockupSettings.h"

#include "TestJson.h"

namespace lumadex {
namespace {

using test::DecodeFailure;

TEST(MockupSettingsTest, DefaultMockupHasTheStoredForm) {
    EXPECT_EQ(
        MockupSettings{}.toJson(),
        Json::parse(
            R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":0})"));
}

TEST(MockupSettingsTest, RoundTrips) {
    test::expectRoundTrip(MockupSettings{});
    test::expectRoundTrip(
        MockupSettings{-5, false, ShadowIntensity::high, LightSource::bottomRight});
    test::expectRoundTrip(MockupSettings{500, true, ShadowIntensity::low, LightSource::center});
}

TEST(MockupSettingsTest, DecodesStrictly) {
    test::expectFailures<MockupSettings>({
        {R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":9})",
         DecodeErrorKind::dataCorrupted},
        {R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":-1})",
         DecodeErrorKind::dataCorrupted},
        {R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":1.5})",
         DecodeErrorKind::dataCorrupted},
        {R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"medium"})",
         DecodeErrorKind::keyNotFound},
        {R"({"cornerRadius":12,"shadowEnabled":true,"shadowIntensity":"Medium","lightSource":0})",
         DecodeErrorKind::dataCorrupted},
        {R"({"cornerRadius":12,"shadowEnabled":1,"shadowIntensity":"medium","lightSource":0})",
         DecodeErrorKind::typeMismatch},
        {R"({"cornerRadius":null,"shadowEnabled":true,"shadowIntensity":"medium","lightSource":0})",
         DecodeErrorKind::valueNotFound},
    });
}

TEST(MockupSettingsTest, EqualityComparesEveryField) {
    const MockupSettings base;
    MockupSettings other = base;
    other.lightSource = LightSource::top;
    EXPECT_NE(base, other);
    MockupSettings off1{12, false, ShadowIntensity::low, LightSource::topLeft};
    MockupSettings off2{12, false, ShadowIntensity::high, LightSource::topLeft};
    EXPECT_NE(off1, off2);
    MockupSettings nan{std::nan(""), true, ShadowIntensity::medium, LightSource::topLeft};
    EXPECT_NE(nan, nan);
}

TEST(MockupSettingsTest, FrameStylesParseExactly) {
    EXPECT_EQ(frameStyleFromRawValue("stack2"), FrameStyle::stack2);
    EXPECT_EQ(displayName(FrameStyle::stack2), QStringLiteral("Stack 2"));
    EXPECT_EQ(frameStyleFromRawValue("macos"), std::nullopt);
    EXPECT_EQ(frameStyleFromRawValue("stack 2"), std::nullopt);
    EXPECT_EQ(decodeFrameStyle(Json("MacOS")).error().kind, DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(decodeFrameStyle(Json(1)).error().kind, DecodeErrorKind::typeMismatch);
    const double heights[] = {0, 28, 44, 40, 32, 28, 28};
    for (std::size_t i = 0; i < allFrameStyles.size(); ++i) {
        EXPECT_EQ(titleBarHeight(allFrameStyles[i]), heights[i]);
        EXPECT_EQ(frameStyleFromRawValue(rawValue(allFrameStyles[i])), allFrameStyles[i]);
    }
}

TEST(MockupSettingsTest, LightSourcesAndShadows) {
    EXPECT_EQ(lightSourceFromRawValue(0), LightSource::topLeft);
    EXPECT_EQ(lightSourceFromRawValue(8), LightSource::bottomRight);
    EXPECT_EQ(lightSourceFromRawValue(9), std::nullopt);
    EXPECT_EQ(lightSourceFromRawValue(-1), std::nullopt);
    EXPECT_EQ(shadowOffset(LightSource::topLeft), QPointF(8, 8));
    EXPECT_EQ(shadowOffset(LightSource::center), QPointF(0, 0));
    EXPECT_EQ(shadowOffset(LightSource::right), QPointF(-8, 0));
    EXPECT_EQ(shadowOffset(LightSource::bottom), QPointF(0, -8));
    EXPECT_EQ(displayName(LightSource::bottomRight), QStringLiteral("Bottom Right"));
    EXPECT_EQ(shadowRadius(ShadowIntensity::high), 30);
    EXPECT_EQ(shadowOpacity(ShadowIntensity::low), static_cast<double>(0.15f));
}

} // namespace
} // namespace lumadex
