#pragma once

#include "ocr/OCRValues.h"

#include <QStringList>

namespace lumadex {

// Every block's text in order, one empty line between two blocks: what "Copy All" copies and
// what the results panel shows as the full text.
inline QString joinedText(const std::vector<OCRResultWithConfidence>& results) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(results.size()));
    for (const OCRResultWithConfidence& result : results) {
        texts.append(result.text);
    }
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace lumadex
