#pragma once

#include "model/JsonCoding.h"

#include <QString>
#include <QUuid>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumadex {

// The kinds of sensitive information; stored as their raw values.
enum class SensitiveInfoType { email, creditCard, ipv4, ipv6, apiKey, phoneNumber, custom };
inline constexpr std::array<SensitiveInfoType, 7> allSensitiveInfoTypes{
    SensitiveInfoType::email, SensitiveInfoType::creditCard, SensitiveInfoType::ipv4,
    SensitiveInfoType::ipv6,  SensitiveInfoType::apiKey,     SensitiveInfoType::phoneNumber,
    SensitiveInfoType::custom};
std::string_view rawValue(SensitiveInfoType type);
// Exact, case-sensitive.
std::optional<SensitiveInfoType> sensitiveInfoTypeFromRawValue(std::string_view raw);

// A named regular expression (ICU syntax) that finds one kind of sensitive information.
struct SensitivePattern {
    QUuid id;
    SensitiveInfoType type = SensitiveInfoType::custom;
    QString name;
    QString regex;
    QString description;
    bool isEnabled = true;
    bool isBuiltIn = false;

    bool operator==(const SensitivePattern&) const = default;

    // All seven keys, the id upper-case.
    Json toJson() const;
    // All seven keys required with values of their own JSON type; other keys are ignored.
    static Decoded<SensitivePattern> fromJson(const Json& json);

    // The six built-in patterns in the order they are applied, all enabled; built once.
    static const std::vector<SensitivePattern>& builtInPatterns();
};

// One match of a pattern in a text. `start` and `end` are UTF-16 offsets into the searched
// text (end exclusive), so `text.mid(start, end - start)` is `matchedText`.
struct PatternMatch {
    SensitiveInfoType type = SensitiveInfoType::custom;
    QString matchedText;
    qsizetype start = 0;
    qsizetype end = 0;

    bool operator==(const PatternMatch&) const = default;
};

// The refusals and failures of the custom-pattern store. The detail travels for the caller
// that words the message; `patternNotFound` carries the id instead.
struct PatternStorageError {
    enum class Kind { saveFailed, loadFailed, patternNotFound, invalidPattern };

    Kind kind;
    QString detail;
    QUuid id;

    bool operator==(const PatternStorageError&) const = default;
};

} // namespace lumadex
