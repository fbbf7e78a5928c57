#include "ocr/OCRLineConversion.h"

namespace lumadex {

QRectF normalisedBox(const PixelBox& box, QSize size) {
    const double width = size.width();
    const double height = size.height();
    return {box.left / width, 1.0 - box.bottom / height, box.width() / width,
            box.height() / height};
}

OCRResult toOCRResult(const OCREngineLine& line, QSize size) {
    std::vector<RecognizedTextBoxes::Symbol> symbols;
    symbols.reserve(line.symbols.size());
    for (const OCREngineSymbol& symbol : line.symbols) {
        symbols.push_back({symbol.start, symbol.length, normalisedBox(symbol.box, size)});
    }
    return {line.text, normalisedBox(line.box, size), line.confidence / 100.0f,
            RecognizedTextBoxes(std::move(symbols))};
}

} // namespace lumadex
