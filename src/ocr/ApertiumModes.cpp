#include "ocr/ApertiumModes.h"

#include <QRegularExpression>
#include <unicode/locid.h>

namespace lumadex {

QString minimalLanguageIdentifier(const QString& code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::createCanonical(code.toStdString().c_str());
    locale.minimizeSubtags(status);
    if (U_FAILURE(status) || locale.isBogus()) {
        return code;
    }
    status = U_ZERO_ERROR;
    const std::string tag = locale.toLanguageTag<std::string>(status);
    return U_SUCCESS(status) && !tag.empty() && tag != "und" ? QString::fromStdString(tag) : code;
}

std::vector<ApertiumMode> parseApertiumModes(const QString& listing) {
    static const QRegularExpression pairName(QStringLiteral("^([a-z]{2,3})-([a-z]{2,3})$"));
    std::vector<ApertiumMode> modes;
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.trimmed();
        const QRegularExpressionMatch match = pairName.match(name);
        if (!match.hasMatch()) {
            continue;
        }
        modes.push_back({name, minimalLanguageIdentifier(match.captured(1)),
                         minimalLanguageIdentifier(match.captured(2))});
    }
    return modes;
}

std::vector<TranslationLanguageOption> languageOptions(const std::vector<ApertiumMode>& modes) {
    std::vector<TranslationLanguageOption> options;
    for (const ApertiumMode& mode : modes) {
        options.push_back({mode.sourceLanguageIdentifier});
        options.push_back({mode.targetLanguageIdentifier});
    }
    return sortedByDisplayName(std::move(options));
}

std::optional<ApertiumMode> modeFor(const std::vector<ApertiumMode>& modes, const QString& source,
                                    const QString& target) {
    for (const ApertiumMode& mode : modes) {
        if (namesSameLanguage(mode.sourceLanguageIdentifier, source) &&
            namesSameLanguage(mode.targetLanguageIdentifier, target)) {
            return mode;
        }
    }
    return std::nullopt;
}

QByteArray apertiumInput(const std::vector<OCRTranslationRequest>& requests) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QStringList texts;
    for (const OCRTranslationRequest& request : requests) {
        texts.append(
            QString(request.sourceText).replace(lineBreaks, QStringLiteral(" ")).trimmed());
    }
    return texts.join(QStringLiteral("\n\n")).append(QLatin1Char('\n')).toUtf8();
}

QStringList apertiumParagraphs(const QByteArray& output) {
    static const QRegularExpression blankLine(QStringLiteral("\\n[ \\t\\r]*\\n"));
    QStringList paragraphs;
    for (const QString& paragraph : QString::fromUtf8(output).split(blankLine)) {
        if (!paragraph.trimmed().isEmpty()) {
            paragraphs.append(paragraph.trimmed());
        }
    }
    return paragraphs;
}

} // namespace lumadex
