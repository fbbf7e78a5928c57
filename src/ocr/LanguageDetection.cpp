#include "ocr/LanguageDetection.h"

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <cstdio> // compact_lang_det.h uses FILE without including it

namespace lumadex {

namespace {

struct Hypothesis {
    CLD2::Language language = CLD2::UNKNOWN_LANGUAGE;
    int percent = 0;
    bool isReliable = false;
};

Hypothesis strongest(const QString& text, int flags) {
    const QByteArray utf8 = text.toUtf8();
    CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::Language language3[3];
    int percent3[3] = {0, 0, 0};
    double scores3[3];
    int textBytes = 0;
    bool isReliable = false;
    CLD2::ExtDetectLanguageSummary(utf8.constData(), static_cast<int>(utf8.size()), true, &hints,
                                   flags, language3, percent3, scores3, nullptr, &textBytes,
                                   &isReliable);
    return {language3[0], percent3[0], isReliable};
}

std::optional<QString> identifierOf(CLD2::Language language) {
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE) {
        return std::nullopt;
    }
    return QString::fromLatin1(CLD2::LanguageCode(language));
}

} // namespace

std::optional<QString> detectLanguage(const QString& text, const std::optional<QString>& fallback) {
    const Hypothesis hypothesis = strongest(text, 0);
    if (hypothesis.isReliable && hypothesis.percent >= 50) {
        if (auto identifier = identifierOf(hypothesis.language)) {
            return identifier;
        }
    }
    return fallback;
}

std::optional<QString> bestGuessLanguage(const QString& text) {
    return identifierOf(strongest(text, CLD2::kCLDFlagBestEffort).language);
}

} // namespace lumadex
