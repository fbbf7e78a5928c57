// The language-detection module: CLD2 behind one plain function. Built as
// liblumadex-language-detection.so and opened on the first translation.
#include "ocr/languagedetection/LanguageGuess.h"

#include <cstdio> // compact_lang_det.h uses FILE without including it

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <cstring>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
lumadex_guess_language(const char* utf8, int size, bool bestEffort, lumadex::LanguageGuess* guess) {
    static_assert(
        std::is_same_v<decltype(&lumadex_guess_language), lumadex::LanguageGuessFunction>);
    CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::Language language3[3];
    int percent3[3] = {0, 0, 0};
    double scores3[3];
    int textBytes = 0;
    bool isReliable = false;
    CLD2::ExtDetectLanguageSummary(utf8, size, true, &hints,
                                   bestEffort ? CLD2::kCLDFlagBestEffort : 0, language3, percent3,
                                   scores3, nullptr, &textBytes, &isReliable);
    *guess = {};
    if (language3[0] != CLD2::UNKNOWN_LANGUAGE && language3[0] != CLD2::TG_UNKNOWN_LANGUAGE) {
        std::strncpy(guess->code, CLD2::LanguageCode(language3[0]), sizeof(guess->code) - 1);
    }
    guess->percent = percent3[0];
    guess->isReliable = isReliable;
}
