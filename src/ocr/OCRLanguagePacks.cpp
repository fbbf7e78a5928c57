#include "ocr/OCRLanguagePacks.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace lumadex {

namespace {

struct LanguagePack {
    const char* language;
    const char* tesseractCode;
    const char* name;
    const char* package;
};

constexpr std::array<LanguagePack, 4> languagePacks = {{
    {"en-US", "eng", "English", "tesseract-ocr-eng"},
    {"zh-Hans", "chi_sim", "Simplified Chinese", "tesseract-ocr-chi-sim"},
    {"zh-Hant", "chi_tra", "Traditional Chinese", "tesseract-ocr-chi-tra"},
    {"ja-JP", "jpn", "Japanese", "tesseract-ocr-jpn"},
}};

const LanguagePack* packFor(const QString& language) {
    for (const LanguagePack& pack : languagePacks) {
        if (language == QLatin1String(pack.language)) {
            return &pack;
        }
    }
    return nullptr;
}

QString missingNote(const LanguagePack& pack) {
    return QStringLiteral("%1 text recognition data is missing (install %2)")
        .arg(QLatin1String(pack.name), QLatin1String(pack.package));
}

} // namespace

std::expected<OCRLanguageSelection, OCRError> selectOCRLanguages(const QStringList& languages,
                                                                 const QString& dataPath) {
    OCRLanguageSelection selection;
    QStringList codes;
    for (const QString& language : languages) {
        const LanguagePack* pack = packFor(language);
        if (pack == nullptr) {
            return std::unexpected(OCRError(
                OCRError::recognitionFailed,
                QStringLiteral("Text recognition has no language data for %1").arg(language)));
        }
        const QString file = QDir(dataPath).filePath(QLatin1String(pack->tesseractCode) +
                                                     QLatin1String(".traineddata"));
        if (QFileInfo(file).isFile()) {
            codes.append(QLatin1String(pack->tesseractCode));
        } else if (language == QLatin1String("en-US")) {
            return std::unexpected(OCRError(OCRError::recognitionFailed, missingNote(*pack)));
        } else {
            selection.missingPackNotes.append(missingNote(*pack));
        }
    }
    selection.tesseractLanguages = codes.join(QLatin1Char('+'));
    return selection;
}

QString defaultTessdataPath() {
    const QString fromEnvironment = qEnvironmentVariable("TESSDATA_PREFIX");
    return fromEnvironment.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")
                                     : fromEnvironment;
}

} // namespace lumadex
