#pragma once

#include "ocr/OCRViewModel.h"

#include <QString>

namespace lumadex {

// The six forms of the translation panel's status line, the first that holds winning.
enum class TranslationStatusForm {
    loadingLanguages,
    unavailable,
    translating,
    failed,
    complete,
    ready
};

struct TranslationStatusInputs {
    bool isLoadingLanguages = false;
    bool hasLanguages = false;
    bool isTranslating = false;
    TranslationProgress progress;
    int failedCount = 0;
    bool hasTranslatedText = false;
};

struct TranslationStatusLine {
    TranslationStatusForm form;
    QString text;
    const char* symbol; // none for the forms with a spinner or plain text

    bool operator==(const TranslationStatusLine&) const = default;
};

TranslationStatusLine translationStatusLine(const TranslationStatusInputs& inputs);
// Whether the form shows the spinner in front of its text.
bool showsSpinner(TranslationStatusForm form);

// A "%lld" key with its numbers put in, in order.
QString withNumbers(QString key, std::initializer_list<long long> numbers);

} // namespace lumadex
