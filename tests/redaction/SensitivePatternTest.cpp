// The pattern model: the built-in table as the program ships it, the strict JSON coding of a
// stored pattern, and the raw values of the kinds.
#include "redaction/SensitivePattern.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(SensitivePatternTest, BuiltInTableHoldsTheSixPatternsInOrder) {
    struct Row {
        SensitiveInfoType type;
        const char* name;
        qsizetype regexLength;
    };
    const Row rows[] = {
        {SensitiveInfoType::email, "Email Address", 46},
        {SensitiveInfoType::creditCard, "Credit Card Number", 23},
        {SensitiveInfoType::ipv4, "IPv4 Address", 93},
        {SensitiveInfoType::ipv6, "IPv6 Address", 112},
        {SensitiveInfoType::apiKey, "API Key", 88},
        {SensitiveInfoType::phoneNumber, "Phone Number", 88},
    };
    const auto& table = SensitivePattern::builtInPatterns();
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SensitivePattern& pattern = table[i];
        EXPECT_EQ(
            pattern.id,
            QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-00000000000%1").arg(i + 1)));
        EXPECT_EQ(pattern.type, rows[i].type);
        EXPECT_EQ(pattern.name, rows[i].name);
        EXPECT_EQ(pattern.regex.size(), rows[i].regexLength) << rows[i].name;
        EXPECT_FALSE(pattern.description.isEmpty());
        EXPECT_TRUE(pattern.isEnabled);
        EXPECT_TRUE(pattern.isBuiltIn);
    }
}

TEST(SensitivePatternTest, RawValuesAreExact) {
    for (const SensitiveInfoType type : allSensitiveInfoTypes) {
        EXPECT_EQ(sensitiveInfoTypeFromRawValue(rawValue(type)), type);
    }
    EXPECT_EQ(sensitiveInfoTypeFromRawValue("phoneNumber"), SensitiveInfoType::phoneNumber);
    EXPECT_FALSE(sensitiveInfoTypeFromRawValue("phone_number"));
    EXPECT_FALSE(sensitiveInfoTypeFromRawValue("Email"));
}

Json storedPattern() {
    return Json::parse(R"({"id":"1b4e28ba-2fa1-11d2-883f-0016d3cca427","type":"custom",
        "name":"Ticket","regex":"T-[0-9]+","description":"","isEnabled":true,"isBuiltIn":false})");
}

TEST(SensitivePatternTest, DecodingNeedsAllSevenKeysOfTheirType) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        bool decodes;
    };
    const Case cases[] = {
        {"as stored", [](Json&) {}, true},
        {"an extra key is ignored", [](Json& j) { j["colour"] = "red"; }, true},
        {"isBuiltIn missing", [](Json& j) { j.erase("isBuiltIn"); }, false},
        {"description missing", [](Json& j) { j.erase("description"); }, false},
        {"null name", [](Json& j) { j["name"] = nullptr; }, false},
        {"flag as a number", [](Json& j) { j["isEnabled"] = 1; }, false},
        {"type in another case", [](Json& j) { j["type"] = "Custom"; }, false},
        {"type naming no kind", [](Json& j) { j["type"] = "password"; }, false},
        {"id not a UUID", [](Json& j) { j["id"] = "1b4e28ba"; }, false},
    };
    for (const Case& c : cases) {
        Json json = storedPattern();
        c.change(json);
        EXPECT_EQ(SensitivePattern::fromJson(json).has_value(), c.decodes) << c.name;
    }
}

TEST(SensitivePatternTest, EncodingWritesTheSevenKeysAndReadsBackEqual) {
    const SensitivePattern pattern{QUuid::createUuid(),
                                   SensitiveInfoType::custom,
                                   QStringLiteral("Path"),
                                   QStringLiteral("/home/[a-z]+"),
                                   QStringLiteral("home folders"),
                                   false,
                                   false};
    const Json json = pattern.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "type", "name", "regex", "description",
                                              "isEnabled", "isBuiltIn"}));
    EXPECT_EQ(json["id"], pattern.id.toString(QUuid::WithoutBraces).toUpper().toStdString());
    EXPECT_EQ(SensitivePattern::fromJson(json), pattern);
}

} // namespace
} // namespace lumadex
