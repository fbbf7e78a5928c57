#include "ocr/OCRResult.h"

namespace lumadex {

std::optional<QRectF> RecognizedTextBoxes::boundingBox(int start, int length) const {
    if (length <= 0) {
        return std::nullopt;
    }
    const int end = start + length;
    std::optional<QRectF> box;
    for (const Symbol& symbol : symbols_) {
        if (symbol.start < end && start < symbol.start + symbol.length) {
            box = box ? box->united(symbol.box) : symbol.box;
        }
    }
    return box;
}

} // namespace lumadex
