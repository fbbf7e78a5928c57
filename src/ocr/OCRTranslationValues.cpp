#include "ocr/OCRTranslationValues.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <map>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace lumadex {

namespace {

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QString& identifier) {
    UErrorCode status = U_ZERO_ERROR;
    QString tag = identifier;
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU answers an unknown code with the code itself; that counts as no name.
std::optional<QString> knownName(const QString& name, const QString& asked) {
    QString plainAsked = asked;
    plainAsked.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty() || name.compare(asked, Qt::CaseInsensitive) == 0 ||
        name.compare(plainAsked, Qt::CaseInsensitive) == 0) {
        return std::nullopt;
    }
    return name;
}

std::optional<QString> nameOfIdentifier(const QString& identifier, const icu::Locale& in) {
    const icu::Locale locale = icuLocale(identifier);
    icu::UnicodeString language;
    locale.getDisplayLanguage(in, language);
    // ICU names the rest of an identifier around a language it does not know ("qqx (Unknown
    // Script)"): that is no name of the language.
    if (!knownName(fromIcu(language), QString::fromLatin1(locale.getLanguage()))) {
        return std::nullopt;
    }
    icu::UnicodeString name;
    locale.getDisplayName(in, name);
    return knownName(fromIcu(name), identifier);
}

std::optional<QString> nameOfLanguageCode(const QString& code, const icu::Locale& in) {
    if (code.contains(QLatin1Char('-')) || code.contains(QLatin1Char('_'))) {
        return std::nullopt; // not a language code
    }
    icu::UnicodeString name;
    icu::Locale(code.toStdString().c_str()).getDisplayLanguage(in, name);
    return knownName(fromIcu(name), code);
}

QStringList pieces(const QString& identifier) {
    return identifier.split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

bool isNumeric(const QString& piece) {
    return std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<QString> chineseScriptOfRegion(const QStringList& parts) {
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& piece = parts[i];
        if (piece.size() == 2 || (piece.size() == 3 && isNumeric(piece))) {
            const QString region = piece.toUpper();
            if (region == u"CN" || region == u"SG") {
                return QStringLiteral("hans");
            }
            if (region == u"HK" || region == u"MO" || region == u"TW") {
                return QStringLiteral("hant");
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

QString TranslationLanguageOption::displayName() const {
    const icu::Locale current = icuLocale(QLocale().name());
    const QStringList parts = pieces(identifier);
    const QString languageCode = parts.isEmpty() ? identifier : parts.first();
    if (auto name = nameOfIdentifier(identifier, current)) {
        return *name;
    }
    if (auto name = nameOfLanguageCode(identifier, current)) {
        return *name;
    }
    if (auto name = nameOfLanguageCode(languageCode, current)) {
        return *name;
    }
    return identifier;
}

std::vector<TranslationLanguageOption>
sortedByDisplayName(std::vector<TranslationLanguageOption> options) {
    std::vector<std::pair<QString, TranslationLanguageOption>> named;
    QSet<QString> seen;
    for (TranslationLanguageOption& option : options) {
        if (!seen.contains(option.identifier)) {
            seen.insert(option.identifier);
            named.emplace_back(option.displayName(), std::move(option));
        }
    }
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(named.begin(), named.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    std::vector<TranslationLanguageOption> sorted;
    sorted.reserve(named.size());
    for (auto& [name, option] : named) {
        sorted.push_back(std::move(option));
    }
    return sorted;
}

LanguageMatchKey languageMatchKey(const QString& identifier) {
    QString dashed = identifier;
    dashed.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = pieces(dashed);
    LanguageMatchKey key{parts.isEmpty() ? identifier.toLower() : parts.first().toLower(), {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4) {
            key.script = parts[i].toLower();
            return key;
        }
    }
    if (key.language == u"zh") {
        key.script = chineseScriptOfRegion(parts);
    }
    return key;
}

bool areEquivalentLanguages(const QString& a, const QString& b) {
    const auto maximal = [](const QString& identifier) {
        icu::Locale locale = icuLocale(identifier);
        UErrorCode status = U_ZERO_ERROR;
        locale.addLikelySubtags(status);
        status = U_ZERO_ERROR;
        return QString::fromStdString(locale.toLanguageTag<std::string>(status));
    };
    const QString first = maximal(a);
    return !first.isEmpty() && first != u"und" &&
           first.compare(maximal(b), Qt::CaseInsensitive) == 0;
}

bool namesSameLanguage(const QString& a, const QString& b) {
    const LanguageMatchKey first = languageMatchKey(a);
    const LanguageMatchKey second = languageMatchKey(b);
    return first.language == second.language &&
           (!first.script || !second.script || first.script == second.script);
}

GroupedTranslationRequests groupTranslationRequests(std::vector<OCRTranslationRequest> requests,
                                                    const QString& targetLanguageIdentifier,
                                                    const LanguageDetector& detectLanguage) {
    GroupedTranslationRequests grouped;
    // std::map over QString orders by UTF-16 code units, which is code point order for the
    // ASCII identifiers detectors give.
    std::map<QString, std::vector<OCRTranslationRequest>> byLanguage;
    for (OCRTranslationRequest& request : requests) {
        const std::optional<QString> detected = detectLanguage(request.sourceText);
        if (!detected || detected->isEmpty()) {
            grouped.undeterminedRequests.push_back(std::move(request));
        } else if (namesSameLanguage(*detected, targetLanguageIdentifier)) {
            grouped.sameLanguageRequests.push_back(std::move(request));
        } else {
            byLanguage[*detected].push_back(std::move(request));
        }
    }
    for (auto& [language, batch] : byLanguage) {
        grouped.batches.push_back(OCRTranslationBatch{language, std::move(batch)});
    }
    return grouped;
}

} // namespace lumadex
