#include "ocr/LanguageDetection.h"

#include "ocr/languagedetection/LanguageGuess.h"
#include "platform/Diagnostics.h"

#include <QFileInfo>

namespace lumadex {

QString defaultLanguageDetectionModulePath() {
    return ProgramModule::installedFolder() + QStringLiteral("/liblumadex-language-detection.so");
}

TextLanguageDetector::TextLanguageDetector(const QString& modulePath)
    : module_(QFileInfo(modulePath).fileName(), QByteArray(languageGuessSymbol),
              QFileInfo(modulePath).absolutePath()) {}

std::optional<LanguageGuess> TextLanguageDetector::guess(const QString& text, bool bestEffort) {
    const auto function = module_.factory<LanguageGuessFunction>();
    if (!function) {
        warnOnce(QStringLiteral("[TextLanguageDetector] languages cannot be detected: %1")
                     .arg(function.error()));
        return std::nullopt;
    }
    const QByteArray utf8 = text.toUtf8();
    LanguageGuess guess;
    (*function)(utf8.constData(), static_cast<int>(utf8.size()), bestEffort, &guess);
    if (guess.code[0] == '\0') {
        return std::nullopt;
    }
    return guess;
}

std::optional<QString>
TextLanguageDetector::detectLanguage(const QString& text, const std::optional<QString>& fallback) {
    const std::optional<LanguageGuess> strongest = guess(text, false);
    if (strongest && strongest->isReliable && strongest->percent >= 50) {
        return QString::fromLatin1(strongest->code);
    }
    return fallback;
}

std::optional<QString> TextLanguageDetector::bestGuessLanguage(const QString& text) {
    const std::optional<LanguageGuess> best = guess(text, true);
    return best ? std::optional(QString::fromLatin1(best->code)) : std::nullopt;
}

} // namespace lumadex
