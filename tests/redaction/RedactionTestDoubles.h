#pragma once

// Doubles shared by the redaction suites: a pattern store with a fixed list and a recogniser
// that answers with scripted lines.
#include "redaction/LineRecognizer.h"
#include "redaction/PatternStorageService.h"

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
