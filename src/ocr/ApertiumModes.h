#pragma once

#include "ocr/OCRTranslationValues.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

// One apertium translation mode: its name as `apertium -l` lists it ("eng-spa") and its two
// languages as minimal identifiers ("en", "es").
struct ApertiumMode {
    QString name;
    QString sourceLanguageIdentifier;
    QString targetLanguageIdentifier;

    bool operator==(const ApertiumMode&) const = default;
};

// The minimal identifier of an ISO 639 code through ICU: "eng" gives "en", "spa" "es".
QString minimalLanguageIdentifier(const QString& code);
// The modes of an `apertium -l` listing, one name a line. Variant modes ("spa-eng_US") and lines
// that are not two codes joined by "-" are left out.
std::vector<ApertiumMode> parseApertiumModes(const QString& listing);
// Every language of the modes, once, as options sorted by display name.
std::vector<TranslationLanguageOption> languageOptions(const std::vector<ApertiumMode>& modes);
// The first mode from `source` to `target`, languages matched by their match keys.
std::optional<ApertiumMode> modeFor(const std::vector<ApertiumMode>& modes, const QString& source,
                                    const QString& target);

// What apertium reads for a batch: the texts, each on one line (its line breaks become spaces),
// separated by blank lines.
QByteArray apertiumInput(const std::vector<OCRTranslationRequest>& requests);
// apertium's reply split back into its paragraphs, in order, each trimmed.
QStringList apertiumParagraphs(const QByteArray& output);

} // namespace lumadex
