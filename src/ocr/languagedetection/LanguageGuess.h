#pragma once

// The interface between the program and the language-detection module
// (liblumadex-language-detection.so), which alone links CLD2 and is opened on the first
// translation, so that the tray process never maps it. Plain C types only: the two sides share
// no object.

namespace lumadex {

// CLD2's strongest language for a text.
struct LanguageGuess {
    // The language's code ("en", "zh-Hant"), NUL-terminated; empty when CLD2 has no guess.
    char code[16] = {};
    // The share of the text in that language, 0 to 100.
    int percent = 0;
    bool isReliable = false;
};

// The module's one exported function: guesses the language of `size` bytes of UTF-8 text;
// `bestEffort` asks CLD2 for a guess even from little text.
using LanguageGuessFunction = void (*)(const char* utf8, int size, bool bestEffort,
                                       LanguageGuess* guess);
inline constexpr const char* languageGuessSymbol = "lumadex_guess_language";

} // namespace lumadex
