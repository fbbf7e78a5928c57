// Strict decoding and encoding of the release-information document.
#include "app/update/ReleaseInfo.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using lumadex::decodeReleaseInfo;
using lumadex::ReleaseInfo;

struct DecodeCase {
    const char* name;
    const char* document;
    std::optional<ReleaseInfo> expected; // nothing: the document is unreadable
};

const ReleaseInfo kFull{"2.1.0", "1.5", "13.0", "2026-11-02"};

const DecodeCase kCases[] = {
    DecodeCase{"full",
               R"({"version":"2.1.0","minimumVersion":"1.5","minimumSystemVersion":"13.0",)"
               R"("date":"2026-11-02"})",
               kFull},
    DecodeCase{"other keys ignored, order free",
               R"({"date":"2026-11-02","notes":[1,2],"minimumSystemVersion":"13.0",)"
               R"("minimumVersion":"1.5","version":"2.1.0"})",
               kFull},
    DecodeCase{"optional fields absent", R"({"version":"2.1.0","date":"d"})",
               ReleaseInfo{"2.1.0", std::nullopt, std::nullopt, "d"}},
    DecodeCase{"optional fields null",
               R"({"version":"2.1.0","minimumVersion":null,"minimumSystemVersion":null,)"
               R"("date":"d"})",
               ReleaseInfo{"2.1.0", std::nullopt, std::nullopt, "d"}},
    DecodeCase{"empty texts are texts", R"({"version":"","minimumVersion":"","date":""})",
               ReleaseInfo{"", QString(), std::nullopt, ""}},
    DecodeCase{"date missing", R"({"version":"2.1.0","minimumVersion":"9"})", std::nullopt},
    DecodeCase{"version missing", R"({"minimumVersion":"9","date":"d"})", std::nullopt},
    DecodeCase{"version null", R"({"version":null,"date":"d"})", std::nullopt},
    DecodeCase{"version a number", R"({"version":2.1,"date":"d"})", std::nullopt},
    DecodeCase{"minimum a number", R"({"version":"2","minimumVersion":1,"date":"d"})",
               std::nullopt},
    DecodeCase{"system minimum a flag", R"({"version":"2","minimumSystemVersion":true,"date":"d"})",
               std::nullopt},
    DecodeCase{"date an object", R"({"version":"2","date":{}})", std::nullopt},
    DecodeCase{"keys in another case", R"({"Version":"2","Date":"d"})", std::nullopt},
    DecodeCase{"an array", R"([{"version":"2","date":"d"}])", std::nullopt},
    DecodeCase{"not JSON", "<html>Service Unavailable</html>", std::nullopt},
    DecodeCase{"empty body", "", std::nullopt}};

TEST(ReleaseInfoDecodeTest, DecodesOrRejectsTheWholeDocument) {
    for (const DecodeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto decoded = decodeReleaseInfo(QByteArray(c.document));
        if (c.expected) {
            ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
            EXPECT_EQ(*decoded, *c.expected);
        } else {
            EXPECT_FALSE(decoded.has_value());
        }
    }
}

TEST(ReleaseInfoEncodeTest, WritesTheKeysInOrderAndLeavesOutAbsentMinimums) {
    EXPECT_EQ(lumadex::encodeReleaseInfo(kFull).dump(),
              R"({"version":"2.1.0","minimumVersion":"1.5","minimumSystemVersion":"13.0",)"
              R"("date":"2026-11-02"})");
    const ReleaseInfo bare{"3", std::nullopt, std::nullopt, "d"};
    EXPECT_EQ(lumadex::encodeReleaseInfo(bare).dump(), R"({"version":"3","date":"d"})");
    EXPECT_EQ(lumadex::decodeReleaseInfo(lumadex::encodeReleaseInfo(bare)).value(), bare);
}

} // namespace
