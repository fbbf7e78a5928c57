#include "redaction/SensitivePattern.h"

#include "model/EnumTable.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

using TypeCase = detail::EnumCase<SensitiveInfoType>;
constexpr std::array<TypeCase, 7> typeTable{{
    {SensitiveInfoType::email, "email", nullptr},
    {SensitiveInfoType::creditCard, "creditCard", nullptr},
    {SensitiveInfoType::ipv4, "ipv4", nullptr},
    {SensitiveInfoType::ipv6, "ipv6", nullptr},
    {SensitiveInfoType::apiKey, "apiKey", nullptr},
    {SensitiveInfoType::phoneNumber, "phoneNumber", nullptr},
    {SensitiveInfoType::custom, "custom", nullptr},
}};

struct BuiltIn {
    const char* id;
    SensitiveInfoType type;
    const char* name;
    const char* regex;
    const char* description;
};

// The expressions are constants of the program, never translated.
constexpr std::array<BuiltIn, 6> builtInTable{{
    {"00000000-0000-0000-0000-000000000001", SensitiveInfoType::email,
     QT_TRANSLATE_NOOP("SensitivePattern", "Email Address"),
     R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches standard email addresses")},
    {"00000000-0000-0000-0000-000000000002", SensitiveInfoType::creditCard,
     QT_TRANSLATE_NOOP("SensitivePattern", "Credit Card Number"), R"(\b(?:\d[ -]*?){13,19}\b)",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches credit card numbers with optional separators")},
    {"00000000-0000-0000-0000-000000000003", SensitiveInfoType::ipv4,
     QT_TRANSLATE_NOOP("SensitivePattern", "IPv4 Address"),
     R"(\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches IPv4 addresses")},
    {"00000000-0000-0000-0000-000000000004", SensitiveInfoType::ipv6,
     QT_TRANSLATE_NOOP("SensitivePattern", "IPv6 Address"),
     R"((?:[0-9a-fA-F]{1,4}:){7}[0-9a-fA-F]{1,4}|(?:[0-9a-fA-F]{1,4}:){1,7}:|(?:[0-9a-fA-F]{1,4}:){1,6}:[0-9a-fA-F]{1,4})",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches IPv6 addresses")},
    {"00000000-0000-0000-0000-000000000005", SensitiveInfoType::apiKey,
     QT_TRANSLATE_NOOP("SensitivePattern", "API Key"),
     R"(\b(?:sk_(?:live_|test_)?|pk_(?:live_|test_)?|api_|key_|token_|secret_)[a-zA-Z0-9]{20,}\b)",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches common API key formats")},
    {"00000000-0000-0000-0000-000000000006", SensitiveInfoType::phoneNumber,
     QT_TRANSLATE_NOOP("SensitivePattern", "Phone Number"),
     R"((?:\+?[0-9]{1,3}[-.\s]?)?(?:\([0-9]{2,4}\)|[0-9]{2,4})[-.\s]?[0-9]{3,4}[-.\s]?[0-9]{3,4})",
     QT_TRANSLATE_NOOP("SensitivePattern", "Matches phone numbers in various formats")},
}};

Decoded<SensitiveInfoType> decodeType(const Json& value) {
    return json::decodeEnum<SensitiveInfoType>(
        value, [](std::string_view raw) { return sensitiveInfoTypeFromRawValue(raw); },
        "SensitiveInfoType");
}

} // namespace

std::string_view rawValue(SensitiveInfoType type) {
    return detail::rawValueIn<SensitiveInfoType>(typeTable, type);
}

std::optional<SensitiveInfoType> sensitiveInfoTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<SensitiveInfoType>(typeTable, raw);
}

Json SensitivePattern::toJson() const {
    Json object = Json::object();
    object["id"] = json::encodeUuid(id);
    object["type"] = std::string(rawValue(type));
    object["name"] = json::encodeString(name);
    object["regex"] = json::encodeString(regex);
    object["description"] = json::encodeString(description);
    object["isEnabled"] = isEnabled;
    object["isBuiltIn"] = isBuiltIn;
    return object;
}

Decoded<SensitivePattern> SensitivePattern::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    SensitivePattern pattern;
    pattern.id = reader.required("id", json::decodeUuid);
    pattern.type = reader.required("type", decodeType);
    pattern.name = reader.required("name", json::decodeString);
    pattern.regex = reader.required("regex", json::decodeString);
    pattern.description = reader.required("description", json::decodeString);
    pattern.isEnabled = reader.required("isEnabled", json::decodeBool);
    pattern.isBuiltIn = reader.required("isBuiltIn", json::decodeBool);
    return reader.finish(std::move(pattern));
}

const std::vector<SensitivePattern>& SensitivePattern::builtInPatterns() {
    static const std::vector<SensitivePattern> table = [] {
        std::vector<SensitivePattern> patterns;
        for (const BuiltIn& entry : builtInTable) {
            patterns.push_back({QUuid::fromString(QLatin1StringView(entry.id)), entry.type,
                                QCoreApplication::translate("SensitivePattern", entry.name),
                                QString::fromLatin1(entry.regex),
                                QCoreApplication::translate("SensitivePattern", entry.description),
                                true, true});
        }
        return patterns;
    }();
    return table;
}

} // namespace lumadex
