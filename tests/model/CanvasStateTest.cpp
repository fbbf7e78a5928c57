#include "model/CanvasState.h"

#include "TestJson.h"

namespace lumadex {
namespace {

TEST(CanvasStateTest, InitialStateHasTheStoredForm) {
    EXPECT_EQ(
        CanvasState{}.toJson(),
        Json::parse(
            R"({"transform":{"offset":[0,0],"scale":1,"rotation":0},"aspectRatio":{"name":"Auto"},"canvasSize":[800,600],"isCropping":false})"));
}

TEST(CanvasStateTest, RoundTrips) {
    test::expectRoundTrip(CanvasState{});
    test::expectRoundTrip(CanvasState{ImageTransform{QSizeF(-3.5, 12), 0.25, 360},
                                      AspectRatio{QStringLiteral("16:9"), 16.0 / 9.0},
                                      QSizeF(0, -10), QRectF(10, 20, -5, 0.5), true});
}

TEST(CanvasStateTest, AspectRatioWithoutRatio) {
    EXPECT_EQ(AspectRatio{}.toJson().dump(), R"({"name":"Auto"})");
    EXPECT_EQ(test::decodeOrFail<AspectRatio>(R"({"name":"Auto","ratio":null})"), AspectRatio{});
    EXPECT_EQ(test::decodeOrFail<AspectRatio>(R"({"name":"Auto"})"), AspectRatio{});
    EXPECT_NE(test::decodeOrFail<AspectRatio>(R"({"name":"Post","ratio":1.91})"),
              test::decodeOrFail<AspectRatio>(R"({"name":"Post","ratio":1})"));
}

TEST(CanvasStateTest, DecodesStrictly) {
    const std::string transform = R"("transform":{"offset":[0,0],"scale":1,"rotation":0})";
    const std::string aspect = R"("aspectRatio":{"name":"Auto"})";
    const std::string without = "{" + transform + "," + aspect + R"(,"canvasSize":[800,600]})";
    const std::string shortSize =
        "{" + transform + "," + aspect + R"(,"canvasSize":[800],"isCropping":false})";
    const std::string badCrop = "{" + transform + "," + aspect +
                                R"(,"canvasSize":[8,6],"cropRect":[1,2],"isCropping":false})";
    const std::string noScale = R"({"transform":{"offset":[0,0],"rotation":0},)" + aspect +
                                R"(,"canvasSize":[8,6],"isCropping":false})";
    for (const auto& [text, kind] : std::vector<std::pair<std::string, DecodeErrorKind>>{
             {without, DecodeErrorKind::keyNotFound},
             {shortSize, DecodeErrorKind::valueNotFound},
             {badCrop, DecodeErrorKind::typeMismatch},
             {noScale, DecodeErrorKind::keyNotFound},
         }) {
        const auto decoded = CanvasState::fromJson(Json::parse(text));
        ASSERT_FALSE(decoded) << text;
        EXPECT_EQ(decoded.error().kind, kind) << text;
    }
    const CanvasState noCrop = test::decodeOrFail<CanvasState>(
        "{" + transform + "," + aspect + R"(,"canvasSize":[800,600],"isCropping":true,"extra":1})");
    EXPECT_FALSE(noCrop.cropRect);
    EXPECT_TRUE(noCrop.isCropping);
}

TEST(CanvasStateTest, EqualityIsExact) {
    CanvasState a;
    CanvasState b;
    b.transform.rotation = 360;
    EXPECT_NE(a, b);
    b = a;
    b.cropRect = QRectF(0, 0, 1, 1);
    EXPECT_NE(a, b);
    a.cropRect = QRectF(0, 0, 1, 1 + 1e-13); // Qt's fuzzy QRectF equality would call this equal
    EXPECT_NE(a, b);
    a.transform.scale = std::nan("");
    EXPECT_NE(a, a);
}

TEST(CanvasStateTest, PresetTables) {
    const auto& standard = AspectRatio::standardPresets();
    ASSERT_EQ(standard.size(), 7u);
    EXPECT_EQ(standard[0], AspectRatio{});
    EXPECT_EQ(standard[4].name, QStringLiteral("16:9"));
    EXPECT_EQ(*standard[4].ratio, 1.7777777777777777);
    const auto& social = AspectRatio::socialMediaPresets();
    ASSERT_EQ(social.size(), 3u);
    EXPECT_EQ(social.begin()->first, QStringLiteral("Instagram"));
    EXPECT_EQ(social.at(QStringLiteral("Instagram"))[2].ratio, 0.5625);
    EXPECT_EQ(social.at(QStringLiteral("Twitter"))[2], (AspectRatio{QStringLiteral("Post"), 1.0}));
}

} // namespace
} // namespace lumadex
