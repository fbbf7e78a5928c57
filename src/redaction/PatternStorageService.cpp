#include "redaction/PatternStorageService.h"

#include "platform/UserDefaults.h"

#include <QString>
#include <algorithm>
#include <cstdio>

namespace lumadex {

namespace {

using Kind = PatternStorageError::Kind;

QString key() {
    return QString::fromLatin1(PatternStorageService::storageKey);
}

QString upperCaseId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

auto findById(std::vector<SensitivePattern>& patterns, const QUuid& id) {
    return std::ranges::find(patterns, id, &SensitivePattern::id);
}

std::unexpected<PatternStorageError> refused(Kind kind, QString detail, QUuid id = {}) {
    return std::unexpected(PatternStorageError{kind, std::move(detail), id});
}

} // namespace

PatternStorageService::PatternStorageService(UserDefaults& userDefaults)
    : userDefaults_(userDefaults) {}

std::vector<SensitivePattern> PatternStorageService::loadCustomPatterns() {
    const std::optional<QByteArray> stored = userDefaults_.data(key());
    if (!stored) {
        return {};
    }
    const Decoded<Json> document = parseJsonDocument(*stored);
    const Decoded<std::vector<SensitivePattern>> patterns =
        document ? json::decodeArray(*document, SensitivePattern::fromJson)
                 : Decoded<std::vector<SensitivePattern>>(std::unexpected(document.error()));
    if (patterns) {
        return *patterns;
    }
    std::fprintf(stderr, "[PatternStorageService] Failed to decode custom patterns - %s\n",
                 qPrintable(patterns.error().message()));
    // The next change writes a fresh document: the user's unreadable one is kept aside first.
    userDefaults_.keepAside(key());
    return {};
}

std::expected<void, PatternStorageError>
PatternStorageService::saveCustomPattern(const SensitivePattern& pattern) {
    if (pattern.isBuiltIn) {
        return refused(Kind::invalidPattern,
                       QStringLiteral("Cannot save built-in patterns as custom patterns"));
    }
    std::vector<SensitivePattern> patterns = loadCustomPatterns();
    if (findById(patterns, pattern.id) != patterns.end()) {
        return refused(Kind::invalidPattern,
                       QStringLiteral("Pattern with ID %1 already exists. Use "
                                      "updateCustomPattern instead.")
                           .arg(upperCaseId(pattern.id)));
    }
    patterns.push_back(pattern);
    return persistCustomPatterns(patterns);
}

std::expected<void, PatternStorageError>
PatternStorageService::updateCustomPattern(const SensitivePattern& pattern) {
    if (pattern.isBuiltIn) {
        return refused(Kind::invalidPattern, QStringLiteral("Cannot update built-in patterns"));
    }
    std::vector<SensitivePattern> patterns = loadCustomPatterns();
    const auto stored = findById(patterns, pattern.id);
    if (stored == patterns.end()) {
        return refused(Kind::patternNotFound, {}, pattern.id);
    }
    *stored = pattern;
    return persistCustomPatterns(patterns);
}

std::expected<void, PatternStorageError>
PatternStorageService::deleteCustomPattern(const QUuid& id) {
    std::vector<SensitivePattern> patterns = loadCustomPatterns();
    const auto stored = findById(patterns, id);
    if (stored == patterns.end()) {
        return refused(Kind::patternNotFound, {}, id);
    }
    patterns.erase(stored);
    return persistCustomPatterns(patterns);
}

std::expected<QByteArray, PatternStorageError>
PatternStorageService::encode(const std::vector<SensitivePattern>& patterns) {
    const auto text = encodeJsonDocument(json::encodeArray(
        patterns, [](const SensitivePattern& pattern) { return pattern.toJson(); }));
    if (!text) {
        return refused(Kind::saveFailed,
                       QStringLiteral("Failed to encode patterns: ") + message(text.error()));
    }
    // A "/" can only stand inside a JSON string, where "\/" reads back as the same character.
    QByteArray escaped = *text;
    escaped.replace("/", "\\/");
    return escaped;
}

std::expected<void, PatternStorageError>
PatternStorageService::persistCustomPatterns(const std::vector<SensitivePattern>& patterns) {
    const auto document = encode(patterns);
    if (!document) {
        return std::unexpected(document.error());
    }
    if (const auto written = userDefaults_.setData(key(), *document); !written) {
        return refused(Kind::saveFailed,
                       QStringLiteral("Failed to store patterns: ") + message(written.error()));
    }
    return {};
}

} // namespace lumadex
