#include "model/AnyAnnotation.h"

#include "AnnotationFixtures.h"
#include "TestJson.h"

namespace lumadex {
namespace {

using test::fixedId;
using test::red;

constexpr const char* color = R"({"red":1,"green":0,"blue":0,"alpha":1})";
constexpr const char* someId = "6F1C2E3A-0B4D-4E5F-8A9B-000000000001";

Json tagged(const char* tag, const std::string& data) {
    return Json::parse(std::string(R"({"type":")") + tag + R"(","data":)" + data + "}");
}

std::string rectangleData(const std::string& extra) {
    return std::string(R"({"id":")") + someId + R"(","bounds":[[0,0],[-10,5]],"color":)" + color +
           R"(,"strokeWidth":2,"fillMode":"fill","cornerRadius":4)" + extra + "}";
}

std::string brushData(std::size_t count, bool highlighter) {
    Json points = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(Json::array({double(i), double(i) / 2}));
    }
    return std::string(R"({"id":")") + someId + R"(","points":)" + points.dump() + R"(,"color":)" +
           color + R"(,"strokeWidth":3,"isHighlighter":)" + (highlighter ? "true" : "false") + "}";
}

TEST(AnnotationJsonTest, EveryCaseRoundTripsThroughText) {
    const std::vector<AnyAnnotation> annotations = test::oneOfEach();
    const auto text = encodeJsonDocument(encodeAnnotations(annotations));
    ASSERT_TRUE(text);
    const auto parsed = parseJsonDocument(*text);
    ASSERT_TRUE(parsed);
    const auto decoded = decodeAnnotations(*parsed);
    ASSERT_TRUE(decoded) << decoded.error().message().toStdString();
    ASSERT_EQ(decoded->size(), annotations.size());
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        EXPECT_EQ((*decoded)[i], annotations[i]) << i;
        // Fields that equality leaves out come back too.
        EXPECT_EQ((*decoded)[i].toJson(), annotations[i].toJson()) << i;
        EXPECT_EQ((*decoded)[i].type(), annotations[i].type());
    }
}

TEST(AnnotationJsonTest, WritesTaggedObjectsWithKeysInFieldOrder) {
    const auto annotations = test::oneOfEach();
    EXPECT_EQ(annotations[5].toJson()["type"], "brush");
    EXPECT_EQ(annotations[5].toJson()["data"]["isHighlighter"], true);
    EXPECT_EQ(
        annotations[1].toJson().dump(),
        R"({"type":"rectangle","data":{"id":"6F1C2E3A-0B4D-4E5F-8A9B-000000000002","bounds":[[5.0,6.0],[-70.0,80.0]],"color":{"red":1.0,"green":0.0,"blue":0.0,"alpha":1.0},"strokeWidth":2.0,"fillMode":"both","cornerRadius":8.0,"rotation":15.0}})");
    std::vector<std::string> keys;
    const Json text = annotations[3].toJson();
    for (const auto& item : text["data"].items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "bounds", "text", "color", "fontSize", "fontWeight",
                                        "fontFamily", "alignment", "strokeWidth", "rotation"}));
    EXPECT_EQ(annotations[4].toJson()["data"]["number"].dump(), "9007199254740993");
}

TEST(AnnotationJsonTest, BrushStrokesAreCutToTenThousandPointsOnReading) {
    const auto longStroke = AnyAnnotation::fromJson(tagged("brush", brushData(12000, false)));
    ASSERT_TRUE(longStroke);
    const auto& points = longStroke->as<BrushAnnotation>()->points;
    ASSERT_EQ(points.size(), 10000u);
    EXPECT_EQ(points.back(), QPointF(9999, 9999 / 2.0));
    const auto exact = AnyAnnotation::fromJson(tagged("brush", brushData(10000, true)));
    EXPECT_EQ(exact->as<BrushAnnotation>()->points.size(), 10000u);
    EXPECT_EQ(exact->type(), AnnotationType::highlighter);
    EXPECT_EQ(exact->as<BrushAnnotation>()->type, AnnotationType::highlighter);
    // Writing never cuts.
    BrushAnnotation stroke = *longStroke->as<BrushAnnotation>();
    stroke.points.resize(10500, QPointF(1, 1));
    EXPECT_EQ(stroke.toJson()["points"].size(), 10500u);
}

TEST(AnnotationJsonTest, OptionalKeysAndIgnoredKeys) {
    for (const char* extra : {"", R"(,"rotation":null)"}) {
        const auto rectangle = AnyAnnotation::fromJson(tagged("rectangle", rectangleData(extra)));
        ASSERT_TRUE(rectangle) << extra;
        EXPECT_EQ(rectangle->as<RectangleAnnotation>()->rotation, 0);
        EXPECT_EQ(rectangle->bounds().width(), -10);
    }
    // A "type" inside the data object and unknown keys are ignored; the tag decides the kind.
    Json withType = tagged("rectangle", rectangleData(R"(,"type":"circle","extra":{"a":1})"));
    withType["more"] = 1;
    const auto rectangle = AnyAnnotation::fromJson(withType);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->type(), AnnotationType::rectangle);
    EXPECT_EQ(rectangle->as<RectangleAnnotation>()->type, AnnotationType::rectangle);

    TextAnnotation text = *test::oneOfEach()[3].as<TextAnnotation>();
    text.fontFamily.reset();
    EXPECT_FALSE(text.toJson().contains("fontFamily"));
    EXPECT_FALSE(TextAnnotation::fromJson(text.toJson())->fontFamily);
    text.fontFamily = QString();
    EXPECT_EQ(text.toJson()["fontFamily"], "");
    EXPECT_EQ(TextAnnotation::fromJson(text.toJson())->fontFamily, QString());
    Json noRotation = text.toJson();
    noRotation.erase("rotation");
    EXPECT_EQ(TextAnnotation::fromJson(noRotation)->rotation, 0);

    const auto arrow = ArrowAnnotation::fromJson(
        Json::parse(std::string(R"({"id":")") + someId +
                    R"(","startPoint":[0,0],"endPoint":[1,1],"controlPoints":[],"color":)" + color +
                    R"(,"strokeWidth":-2})"));
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->controlPoints.empty());
    EXPECT_EQ(arrow->strokeWidth, -2);
}

TEST(AnnotationJsonTest, DecodingFailuresCarryTheirKind) {
    const std::string badId = rectangleData("");
    struct Case {
        Json json;
        DecodeErrorKind kind;
    };
    Json noType = tagged("rectangle", rectangleData(""));
    noType.erase("type");
    Json noData = tagged("rectangle", rectangleData(""));
    noData.erase("data");
    Json emojiWithoutRotation = test::oneOfEach()[7].toJson();
    emojiWithoutRotation["data"].erase("rotation");
    Json arrowWithoutControls = test::oneOfEach()[0].toJson();
    arrowWithoutControls["data"].erase("controlPoints");
    Json fractionNumber = test::oneOfEach()[4].toJson();
    fractionNumber["data"]["number"] = 2.5;
    Json badUuid = test::oneOfEach()[2].toJson();
    badUuid["data"]["id"] = "6F1C2E3A-0B4D-4E5F-8A9B";
    Json badWeight = test::oneOfEach()[3].toJson();
    badWeight["data"]["fontWeight"] = "Bold";
    Json badAlignment = test::oneOfEach()[3].toJson();
    badAlignment["data"]["alignment"] = "left";
    Json badBlurType = test::oneOfEach()[6].toJson();
    badBlurType["data"]["blurType"] = "mosaic";
    Json nullColor = test::oneOfEach()[8].toJson();
    nullColor["data"]["color"] = nullptr;
    Json shortPoint = test::oneOfEach()[8].toJson();
    shortPoint["data"]["startPoint"] = Json::array({1});
    Json stringWidth = test::oneOfEach()[2].toJson();
    stringWidth["data"]["strokeWidth"] = "2";

    for (const Case& c : std::vector<Case>{
             {noType, DecodeErrorKind::keyNotFound},
             {noData, DecodeErrorKind::keyNotFound},
             {tagged("highlighter", brushData(2, true)), DecodeErrorKind::dataCorrupted},
             {Json::parse(R"({"type":3,"data":{}})"), DecodeErrorKind::typeMismatch},
             {emojiWithoutRotation, DecodeErrorKind::keyNotFound},
             {arrowWithoutControls, DecodeErrorKind::keyNotFound},
             {fractionNumber, DecodeErrorKind::dataCorrupted},
             {badUuid, DecodeErrorKind::dataCorrupted},
             {badWeight, DecodeErrorKind::dataCorrupted},
             {badAlignment, DecodeErrorKind::dataCorrupted},
             {badBlurType, DecodeErrorKind::dataCorrupted},
             {nullColor, DecodeErrorKind::valueNotFound},
             {shortPoint, DecodeErrorKind::valueNotFound},
             {stringWidth, DecodeErrorKind::typeMismatch},
             {tagged("rectangle", R"({"id":"x"})"), DecodeErrorKind::dataCorrupted},
         }) {
        const auto decoded = AnyAnnotation::fromJson(c.json);
        ASSERT_FALSE(decoded) << c.json.dump();
        EXPECT_EQ(decoded.error().kind, c.kind) << c.json.dump();
    }
}

TEST(AnnotationJsonTest, OneBadElementFailsTheList) {
    Json list = encodeAnnotations(test::oneOfEach());
    list[4]["data"].erase("size");
    const auto decoded = decodeAnnotations(list);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().codingPath, (std::vector<std::string>{"4", "data", "size"}));
    // Duplicate ids are no error.
    Json twice = Json::array({list[0], list[0]});
    EXPECT_EQ(decodeAnnotations(twice)->size(), 2u);
}

TEST(AnnotationJsonTest, HugeAndNonFiniteValuesAreKeptAsStored) {
    const auto blur = AnyAnnotation::fromJson(
        Json::parse(std::string(R"({"type":"blur","data":{"id":")") + someId +
                    R"(","bounds":[[0,0],[10,10]],"blurRadius":1e308,"color":)" + color +
                    R"(,"strokeWidth":0,"blurType":"gaussian","intensity":-1e300}})"));
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->as<BlurAnnotation>()->blurRadius, 1e308);
    EXPECT_EQ(blur->as<BlurAnnotation>()->intensity, -1e300);
    // NaN cannot be written as JSON: the document writer refuses it.
    BlurAnnotation nan = *blur->as<BlurAnnotation>();
    nan.intensity = std::nan("");
    EXPECT_EQ(encodeJsonDocument(AnyAnnotation(nan).toJson()).error(),
              JsonEncodeError::nonFiniteNumber);
}

} // namespace
} // namespace lumadex
