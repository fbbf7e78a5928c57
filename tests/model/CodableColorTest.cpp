#include "model/CodableColor.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(CodableColorTest, RoundTripsComponentsUnchanged) {
    for (const CodableColor color : {CodableColor{1, 0.5, 0, 1}, CodableColor{1.5, -0.2, 0.1, 0.3},
                                     CodableColor{0.123456789012345, 0, 1, 0}}) {
        const Json json = color.toJson();
        const auto decoded = CodableColor::fromJson(Json::parse(json.dump()));
        ASSERT_TRUE(decoded) << decoded.error().message().toStdString();
        EXPECT_EQ(*decoded, color);
    }
}

TEST(CodableColorTest, WritesTheFourKeysInOrder) {
    EXPECT_EQ(CodableColor(1, 0.5, 0, 1).toJson().dump(),
              R"({"red":1.0,"green":0.5,"blue":0.0,"alpha":1.0})");
}

TEST(CodableColorTest, DecodesStrictly) {
    struct Case {
        const char* json;
        DecodeErrorKind kind;
    };
    for (const Case& c : {
             Case{R"({"red":1,"green":0.5,"blue":0})", DecodeErrorKind::keyNotFound},
             Case{R"({"red":1,"green":0.5,"blue":0,"alpha":null})", DecodeErrorKind::valueNotFound},
             Case{R"({"red":"1","green":0.5,"blue":0,"alpha":1})", DecodeErrorKind::typeMismatch},
             Case{R"([1,0.5,0,1])", DecodeErrorKind::typeMismatch},
         }) {
        const auto decoded = CodableColor::fromJson(Json::parse(c.json));
        ASSERT_FALSE(decoded) << c.json;
        EXPECT_EQ(decoded.error().kind, c.kind) << c.json;
    }
    const auto missing = CodableColor::fromJson(Json::parse(R"({"red":1,"green":0.5,"blue":0})"));
    EXPECT_EQ(missing.error().codingPath, std::vector<std::string>{"alpha"});
}

TEST(CodableColorTest, IgnoresUnknownKeysAndComparesAlpha) {
    const auto decoded = CodableColor::fromJson(
        Json::parse(R"({"alpha":0.5,"blue":0,"green":0,"red":0,"space":"srgb"})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (CodableColor{0, 0, 0, 0.5}));
    EXPECT_NE(*decoded, (CodableColor{0, 0, 0, 0.4}));
}

TEST(CodableColorTest, ColorWithoutRgbReadingBecomesOpaqueBlack) {
    EXPECT_EQ(CodableColor::fromColor(QColor()), (CodableColor{0, 0, 0, 1}));
    const CodableColor red = CodableColor::fromColor(QColor::fromRgbF(1, 0, 0, 0.5f));
    EXPECT_EQ(red.red, 1);
    EXPECT_EQ(red.green, 0);
    EXPECT_NEAR(red.alpha, 0.5, 1e-4);
}

} // namespace
} // namespace lumadex
