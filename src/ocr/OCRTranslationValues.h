#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace lumadex {

// Where the translation of one recognised block stands.
enum class OCRTranslationStatus {
    idle,
    queued,
    translating,
    translated,
    skippedCode,
    sameLanguage,
    failed,
};

// The translation state of one recognised block, keyed by the block's id. `failureMessage` is
// the text shown for a failed block.
struct OCRTranslationState {
    QUuid id;
    QString sourceText;
    std::optional<QString> targetText;
    std::optional<QString> sourceLanguageIdentifier;
    std::optional<QString> targetLanguageIdentifier;
    OCRTranslationStatus status = OCRTranslationStatus::idle;
    QString failureMessage;

    bool operator==(const OCRTranslationState&) const = default;
};

// One target language the user can choose, by its minimal identifier ("en", "zh-Hans").
struct TranslationLanguageOption {
    QString identifier;

    bool operator==(const TranslationLanguageOption&) const = default;
};

} // namespace lumadex
