#pragma once

#include "ocr/OCRResult.h"
#include "ocr/OCRValues.h"

#include <optional>
#include <vector>

namespace lumadex::codelines {

// Whether one recognised line looks like source code: a code keyword, a four-space or tab
// indent, or a high share of code symbols in a line of more than five characters.
bool isLikelyCode(const QString& text);
// Leading tabs plus one level per four leading spaces.
int indentationLevel(const QString& text);
// A guess of the programming language from fixed text rules, or nothing.
std::optional<QString> detectLanguage(const QString& text);
// One block per line judged as code, in input order, with the line's box unchanged.
std::vector<CodeBlock> detectCodeBlocks(const std::vector<OCRResult>& results);

} // namespace lumadex::codelines
