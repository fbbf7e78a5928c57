#pragma once

#include "platform/ProgramModule.h"

#include <QString>
#include <optional>

namespace lumadex {

struct LanguageGuess;

// Where the language-detection module sits: lib/lumadex/liblumadex-language-detection.so beside
// the program's bin folder.
QString defaultLanguageDetectionModulePath();

// The language of a text as CLD2 finds it ("en", "es", "zh", "zh-Hant", "ja"), through the
// module that links CLD2, opened on first use. Without the module nothing is detected (named
// once on stderr). Lives on one thread.
class TextLanguageDetector {
public:
    explicit TextLanguageDetector(const QString& modulePath = defaultLanguageDetectionModulePath());

    // A guess counts when CLD2 calls it reliable and it covers at least half of the text;
    // otherwise `fallback`.
    std::optional<QString> detectLanguage(const QString& text,
                                          const std::optional<QString>& fallback = std::nullopt);
    // CLD2's best guess with no threshold; none when it has no guess at all.
    std::optional<QString> bestGuessLanguage(const QString& text);

private:
    std::optional<LanguageGuess> guess(const QString& text, bool bestEffort);

    ProgramModule module_;
};

} // namespace lumadex
