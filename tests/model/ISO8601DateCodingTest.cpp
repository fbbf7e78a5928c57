#include "model/ISO8601DateCoding.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// 2025-01-31T09:05:07Z in seconds since 1970.
constexpr double jan31 = 1738314307.0;

TEST(ISO8601DateCodingTest, WritesUtcWithMilliseconds) {
    EXPECT_EQ(encodeISO8601Date(Date::fromSecondsSince1970(jan31 + 0.25)),
              Json("2025-01-31T09:05:07.250Z"));
    EXPECT_EQ(encodeISO8601Date(Date::fromSecondsSince1970(0)), Json("1970-01-01T00:00:00.000Z"));
    // Finer parts of a second are dropped, never rounded up into the next millisecond.
    EXPECT_EQ(encodeISO8601Date(Date::fromSecondsSince1970(jan31 + 0.9999)),
              Json("2025-01-31T09:05:07.999Z"));
    EXPECT_EQ(encodeISO8601Date(Date::fromSecondsSince1970(-0.001)),
              Json("1969-12-31T23:59:59.999Z"));
}

TEST(ISO8601DateCodingTest, ReadsEveryAcceptedForm) {
    struct Case {
        const char* text;
        double since1970;
    };
    for (const Case& c : {
             Case{"2025-01-31T09:05:07Z", jan31},
             Case{"2025-01-31T09:05:07.000Z", jan31},
             Case{"2025-01-31T09:05:07.250Z", jan31 + 0.25},
             Case{"2025-01-31T10:05:07.250+01:00", jan31 + 0.25},
             Case{"2025-01-31T04:35:07-04:30", jan31},
             Case{"2024-02-29T00:00:00Z", 1709164800.0},
         }) {
        const auto date = decodeISO8601Date(Json(c.text));
        ASSERT_TRUE(date) << c.text;
        EXPECT_NEAR(date->secondsSince1970(), c.since1970, 1e-6) << c.text;
    }
}

TEST(ISO8601DateCodingTest, RoundTripsToTheMillisecond) {
    for (double seconds : {jan31 + 0.25, jan31 + 0.001, jan31 + 0.0016, 978307200.5}) {
        const Date date = Date::fromSecondsSince1970(seconds);
        const auto back = decodeISO8601Date(encodeISO8601Date(date));
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->secondsSince1970(), std::floor(seconds * 1000) / 1000, 1e-6);
        // Re-writing what was read gives the same text.
        EXPECT_EQ(encodeISO8601Date(*back), encodeISO8601Date(date));
    }
}

TEST(ISO8601DateCodingTest, RejectsOtherTextWithTheOffendingString) {
    for (const char* text : {"", "2025-01-31", "2025-01-31T09:05:07", "2025-01-31T09:05:07.Z",
                             "2025-01-31 09:05:07Z", "2025-02-30T09:05:07Z", "2025-01-31T24:00:00Z",
                             "2025-01-31T09:05:07+0100", "2025-01-31T09:05:07Zjunk", "yesterday"}) {
        const auto date = decodeISO8601Date(Json(text));
        ASSERT_FALSE(date) << text;
        EXPECT_EQ(date.error().kind, DecodeErrorKind::dataCorrupted);
        EXPECT_EQ(date.error().debugDescription,
                  std::string("Expected an ISO-8601 date string, got ") + text);
    }
}

// Dates whose UTC year lies outside 0000 to 9999 could be read but never written back (the
// writer gives NaN, which the document writer refuses): they are refused when read.
TEST(ISO8601DateCodingTest, RefusesDatesTheWriterCannotWriteBack) {
    for (const char* text :
         {"9999-12-31T23:59:59-01:00", "0000-01-01T00:00:00+01:00", "9999-12-31T23:59:59.9999Z"}) {
        const auto date = decodeISO8601Date(Json(text));
        ASSERT_FALSE(date) << text;
        EXPECT_EQ(date.error().kind, DecodeErrorKind::dataCorrupted) << text;
    }
    for (const char* text : {"9999-12-31T23:59:59.999Z", "0000-01-01T00:00:00Z",
                             "9999-12-31T23:59:59+01:00", "0000-01-01T00:00:00-01:00"}) {
        const auto date = decodeISO8601Date(Json(text));
        ASSERT_TRUE(date) << text;
        EXPECT_TRUE(encodeJsonDocument(Json{{"d", encodeISO8601Date(*date)}}).has_value()) << text;
    }
}

// A fraction finer than a millisecond is rounded to the millisecond the writer keeps, so that a
// date read, written and read again is the date first read.
TEST(ISO8601DateCodingTest, AFinerFractionReadsAsTheMillisecondWrittenBack) {
    struct Case {
        const char* text;
        const char* written;
    };
    for (const Case& c : {Case{"2025-01-31T09:05:07.1234Z", "2025-01-31T09:05:07.123Z"},
                          Case{"2025-01-31T09:05:07.1235Z", "2025-01-31T09:05:07.124Z"},
                          Case{"2025-01-31T09:05:07.9996Z", "2025-01-31T09:05:08.000Z"},
                          Case{"2025-01-31T09:05:07.000000001Z", "2025-01-31T09:05:07.000Z"}}) {
        const auto first = decodeISO8601Date(Json(c.text));
        ASSERT_TRUE(first) << c.text;
        const Json written = encodeISO8601Date(*first);
        EXPECT_EQ(written, Json(c.written)) << c.text;
        EXPECT_EQ(decodeISO8601Date(written)->secondsSinceReferenceDate,
                  first->secondsSinceReferenceDate)
            << c.text;
    }
}

TEST(ISO8601DateCodingTest, NonStringFailsWithTheTypeError) {
    EXPECT_EQ(decodeISO8601Date(Json(759000000.0)).error().kind, DecodeErrorKind::typeMismatch);
    EXPECT_EQ(decodeISO8601Date(Json(nullptr)).error().kind, DecodeErrorKind::valueNotFound);
}

TEST(ISO8601DateCodingTest, DateWithoutTextFormIsRefusedByTheWriter) {
    const Json value = encodeISO8601Date(Date{std::numeric_limits<double>::infinity()});
    EXPECT_EQ(encodeJsonDocument(Json{{"createdAt", value}}).error(),
              JsonEncodeError::nonFiniteNumber);
}

} // namespace
} // namespace lumadex
