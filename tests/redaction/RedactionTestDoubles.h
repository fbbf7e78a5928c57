#pragma once

// Doubles shared by the redaction suites: a pattern store with a fixed list, an in-memory store
// that can be told to fail, and a recogniser that answers with scripted lines.
#include "redaction/LineRecognizer.h"
#include "redaction/PatternStorageService.h"

#include <algorithm>

namespace lumadex::test {

struct FixedPatternStorage final : PatternStorageServiceProtocol {
    std::vector<SensitivePattern> patterns;

    explicit FixedPatternStorage(std::vector<SensitivePattern> stored)
        : patterns(std::move(stored)) {}
    std::vector<SensitivePattern> loadCustomPatterns() override { return patterns; }
    std::expected<void, PatternStorageError> saveCustomPattern(const SensitivePattern&) override {
        return {};
    }
    std::expected<void, PatternStorageError> updateCustomPattern(const SensitivePattern&) override {
        return {};
    }
    std::expected<void, PatternStorageError> deleteCustomPattern(const QUuid&) override {
        return {};
    }
};

// Keeps the list in memory like the real store keeps its document; while `failing` is set every
// change is refused with saveFailed and the list stays as it was.
struct MemoryPatternStorage final : PatternStorageServiceProtocol {
    std::vector<SensitivePattern> patterns;
    bool failing = false;
    int changes = 0;

    std::vector<SensitivePattern> loadCustomPatterns() override { return patterns; }
    std::expected<void, PatternStorageError> saveCustomPattern(const SensitivePattern& p) override {
        return change([&] { patterns.push_back(p); });
    }
    std::expected<void, PatternStorageError>
    updateCustomPattern(const SensitivePattern& p) override {
        return change([&] {
            std::ranges::replace_if(
                patterns, [&](auto& s) { return s.id == p.id; }, p);
        });
    }
    std::expected<void, PatternStorageError> deleteCustomPattern(const QUuid& id) override {
        return change([&] { std::erase_if(patterns, [&](auto& s) { return s.id == id; }); });
    }

private:
    template <typename Change> std::expected<void, PatternStorageError> change(Change apply) {
        ++changes;
        if (failing) {
            return std::unexpected(
                PatternStorageError{PatternStorageError::Kind::saveFailed, "disk full", {}});
        }
        apply();
        return {};
    }
};

inline SensitivePattern customPattern(const QString& regex, bool enabled = true) {
    return {QUuid::createUuid(),
            SensitiveInfoType::custom,
            QStringLiteral("Mine"),
            regex,
            QString(),
            enabled,
            false};
}

inline std::shared_ptr<PatternStorageServiceProtocol>
storageWith(std::initializer_list<QString> customRegexes) {
    std::vector<SensitivePattern> patterns;
    for (const QString& regex : customRegexes) {
        patterns.push_back(customPattern(regex));
    }
    return std::make_shared<FixedPatternStorage>(std::move(patterns));
}

struct ScriptedRecognizer final : LineRecognizerProtocol {
    std::expected<std::vector<RecognizedLine>, QString> answer;
    int calls = 0;

    void performOCRWithTimeout(const QImage&, Completion done) override {
        ++calls;
        done(answer);
    }
};

} // namespace lumadex::test
