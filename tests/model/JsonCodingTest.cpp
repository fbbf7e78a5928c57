#include "model/JsonCoding.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(JsonCodingTest, IntegersAreStrict) {
    EXPECT_EQ(*json::decodeInt64(Json::parse("3")), 3);
    EXPECT_EQ(*json::decodeInt64(Json::parse("3.0")), 3);
    EXPECT_EQ(*json::decodeInt64(Json::parse("-9223372036854775808")),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(json::decodeInt64(Json::parse("3.5")).error().kind, DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(json::decodeInt64(Json::parse("9223372036854775808")).error().kind,
              DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(json::decodeInt64(Json::parse("\"3\"")).error().kind, DecodeErrorKind::typeMismatch);
}

TEST(JsonCodingTest, UnsignedIntegersCoverTheWholeRange) {
    EXPECT_EQ(*json::decodeUInt64(Json::parse("18446744073709551615")),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(*json::decodeUInt64(Json::parse("9223372036854775808")), 1ull << 63);
    EXPECT_EQ(json::decodeUInt64(Json::parse("-1")).error().kind, DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(json::decodeUInt64(Json::parse("1.5")).error().kind, DecodeErrorKind::dataCorrupted);
    EXPECT_EQ(json::decodeUInt64(Json::parse("\"1\"")).error().kind, DecodeErrorKind::typeMismatch);
}

TEST(JsonCodingTest, UuidsAreWrittenUpperCaseAndReadStrictly) {
    const QUuid id = QUuid::fromString(QStringLiteral("6f1c2e3a-0b4d-4e5f-8a9b-0c1d2e3f4a5b"));
    EXPECT_EQ(json::encodeUuid(id), Json("6F1C2E3A-0B4D-4E5F-8A9B-0C1D2E3F4A5B"));
    EXPECT_EQ(*json::decodeUuid(Json("6f1c2e3a-0b4d-4e5f-8a9b-0c1d2e3f4a5b")), id);
    EXPECT_EQ(*json::decodeUuid(Json("00000000-0000-0000-0000-000000000000")), QUuid());
    for (const char* bad :
         {"{6F1C2E3A-0B4D-4E5F-8A9B-0C1D2E3F4A5B}", "6F1C2E3A0B4D4E5F8A9B0C1D2E3F4A5B",
          "6F1C2E3A-0B4D-4E5F-8A9B-0C1D2E3F4A5G", "", "not-a-uuid"}) {
        const auto decoded = json::decodeUuid(Json(bad));
        ASSERT_FALSE(decoded) << bad;
        EXPECT_EQ(decoded.error().kind, DecodeErrorKind::dataCorrupted) << bad;
    }
}

TEST(JsonCodingTest, GeometryShapes) {
    EXPECT_EQ(json::encodeRect(QRectF(1, 2, -3, 4)).dump(), "[[1.0,2.0],[-3.0,4.0]]");
    EXPECT_EQ(*json::decodeRect(Json::parse("[[1,2],[-3,4]]")), QRectF(1, 2, -3, 4));
    EXPECT_EQ(json::decodeSize(Json::parse("[800]")).error().kind, DecodeErrorKind::valueNotFound);
    EXPECT_EQ(json::decodePoint(Json::parse("[1,\"2\"]")).error().kind,
              DecodeErrorKind::typeMismatch);
    EXPECT_EQ(json::decodePoint(Json::parse("{\"x\":1,\"y\":2}")).error().kind,
              DecodeErrorKind::typeMismatch);
    const auto bad = json::decodeRect(Json::parse("[[1,2],[3]]"));
    EXPECT_EQ(bad.error().codingPath, (std::vector<std::string>{"1", "1"}));
}

TEST(JsonCodingTest, DocumentsRefuseNonFiniteNumbersAndBadText) {
    EXPECT_EQ(encodeJsonDocument(Json{{"a", std::nan("")}}).error(),
              JsonEncodeError::nonFiniteNumber);
    EXPECT_EQ(*encodeJsonDocument(Json{{"b", 1}, {"a", 2}}), QByteArray(R"({"b":1,"a":2})"));
    EXPECT_EQ(parseJsonDocument("{").error().kind, DecodeErrorKind::dataCorrupted);
}

TEST(JsonCodingTest, DataIsBase64) {
    EXPECT_EQ(json::encodeData(QByteArray("\x00\x01\xff", 3)), Json("AAH/"));
    EXPECT_EQ(*json::decodeData(Json("AAH/")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(json::decodeData(Json("A*")).error().kind, DecodeErrorKind::dataCorrupted);
}

} // namespace
} // namespace lumadex
