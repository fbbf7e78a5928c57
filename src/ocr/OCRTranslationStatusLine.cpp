#include "ocr/OCRTranslationStatusLine.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

QString tr(const char* key) {
    return QCoreApplication::translate("OCRTranslationResultsPanel", key);
}

} // namespace

QString withNumbers(QString key, std::initializer_list<long long> numbers) {
    for (long long number : numbers) {
        const qsizetype at = key.indexOf(QLatin1String("%lld"));
        if (at < 0) {
            break;
        }
        key.replace(at, 4, QString::number(number));
    }
    return key;
}

TranslationStatusLine translationStatusLine(const TranslationStatusInputs& in) {
    using Form = TranslationStatusForm;
    if (in.isLoadingLanguages) {
        return {Form::loadingLanguages, tr("Loading languages…"), nullptr};
    }
    if (!in.hasLanguages) {
        return {Form::unavailable, tr("Translation unavailable"), "exclamationmark.triangle"};
    }
    if (in.isTranslating) {
        return {Form::translating,
                withNumbers(tr("Translating %lld of %lld…"), {in.progress.done, in.progress.total}),
                nullptr};
    }
    if (in.failedCount > 0) {
        return {Form::failed, withNumbers(tr("%lld failed"), {in.failedCount}),
                "exclamationmark.circle"};
    }
    if (in.hasTranslatedText) {
        return {Form::complete, tr("Translation complete"), "checkmark.circle.fill"};
    }
    return {Form::ready, tr("Ready to translate"), nullptr};
}

bool showsSpinner(TranslationStatusForm form) {
    return form == TranslationStatusForm::loadingLanguages ||
           form == TranslationStatusForm::translating;
}

} // namespace lumadex
