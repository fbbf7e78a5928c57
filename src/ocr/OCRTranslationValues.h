#pragma once

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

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

// One block handed to a translation service.
struct OCRTranslationRequest {
    QUuid id;
    QString sourceText;

    bool operator==(const OCRTranslationRequest&) const = default;
};

// Requests that share one detected source language, kept in the order they were given.
struct OCRTranslationBatch {
    QString sourceLanguageIdentifier; // exactly as the detector gave it
    std::vector<OCRTranslationRequest> requests;

    bool operator==(const OCRTranslationBatch&) const = default;
};

// The outcome for one request. `sameLanguage` carries its language in
// `sourceLanguageIdentifier`; `failed` carries the message shown to the user.
struct OCRTranslationEvent {
    enum class Kind { translated, sameLanguage, failed };

    Kind kind = Kind::failed;
    QUuid id;
    QString targetText;
    std::optional<QString> sourceLanguageIdentifier;
    std::optional<QString> targetLanguageIdentifier;
    QString message;

    static OCRTranslationEvent translated(QUuid id, QString targetText,
                                          std::optional<QString> sourceLanguageIdentifier,
                                          std::optional<QString> targetLanguageIdentifier) {
        return {Kind::translated,
                id,
                std::move(targetText),
                std::move(sourceLanguageIdentifier),
                std::move(targetLanguageIdentifier),
                {}};
    }
    static OCRTranslationEvent sameLanguage(QUuid id, std::optional<QString> languageIdentifier) {
        return {Kind::sameLanguage, id, {}, std::move(languageIdentifier), {}, {}};
    }
    static OCRTranslationEvent failed(QUuid id, QString message) {
        return {Kind::failed, id, {}, {}, {}, std::move(message)};
    }

    bool operator==(const OCRTranslationEvent&) const = default;
};

// One target language the user can choose, by its minimal identifier ("en", "zh-Hans").
struct TranslationLanguageOption {
    QString identifier;

    // The language's name in the current locale; never empty when the identifier is not.
    QString displayName() const;

    bool operator==(const TranslationLanguageOption& other) const {
        return identifier == other.identifier;
    }
};

// The options without repeated identifiers (the first kept), sorted by display name with the
// current locale's collation, digits compared as numbers.
std::vector<TranslationLanguageOption>
sortedByDisplayName(std::vector<TranslationLanguageOption> options);

// What decides whether two identifiers name one language: the lower-case language code and,
// where known, the lower-case script ("hans", "hant", "latn").
struct LanguageMatchKey {
    QString language;
    std::optional<QString> script;

    bool operator==(const LanguageMatchKey&) const = default;
};

// The key of an identifier: "zh_TW" gives (zh, hant), "sr-Latn-RS" (sr, latn), "en-US" (en).
// For Chinese without a script the region decides (CN, SG simplified; HK, MO, TW traditional).
LanguageMatchKey languageMatchKey(const QString& identifier);
// True when both identifiers stand for the same full language, script and region once ICU has
// filled in the likely parts ("en" and "en-US", "zh-TW" and "zh-Hant").
bool areEquivalentLanguages(const QString& a, const QString& b);
// True when the languages are equal and the scripts do not contradict (one may be unknown).
bool namesSameLanguage(const QString& a, const QString& b);

struct GroupedTranslationRequests {
    std::vector<OCRTranslationBatch> batches; // by source identifier, in code point order
    std::vector<OCRTranslationRequest> undeterminedRequests;
    std::vector<OCRTranslationRequest> sameLanguageRequests;
};

using LanguageDetector = std::function<std::optional<QString>(const QString& text)>;

// Sorts the requests by the language `detectLanguage` finds in each (called once per request, in
// order): none or empty is undetermined, the target's language is same-language, every other
// identifier (taken verbatim) gets its batch.
GroupedTranslationRequests groupTranslationRequests(std::vector<OCRTranslationRequest> requests,
                                                    const QString& targetLanguageIdentifier,
                                                    const LanguageDetector& detectLanguage);

} // namespace lumadex
