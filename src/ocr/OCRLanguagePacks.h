#pragma once

#include "ocr/OCRError.h"

#include <QString>
#include <QStringList>
#include <expected>

namespace lumadex {

// The recognition languages in the order the recogniser tries them.
inline const QStringList ocrRecognitionLanguages = {
    QStringLiteral("en-US"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
    QStringLiteral("ja-JP")};

// The recogniser's language string for the packs found in a data folder, and what to say about
// the packs that are missing.
struct OCRLanguageSelection {
    QString tesseractLanguages;   // "eng+chi_sim"
    QStringList missingPackNotes; // "Japanese text recognition data is missing (install ...)"
};

// The languages whose data is in `dataPath`, in the given order. Without English, nothing is
// recognised: recognitionFailed with the text that names its package. Unknown languages fail too.
std::expected<OCRLanguageSelection, OCRError> selectOCRLanguages(const QStringList& languages,
                                                                 const QString& dataPath);

// Where the language data is: TESSDATA_PREFIX when set, else the system's folder.
QString defaultTessdataPath();

} // namespace lumadex
