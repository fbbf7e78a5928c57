#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

// The boxes of a recognised line's symbols, so that a part of the line can be boxed: each symbol
// covers a range of the line text's UTF-16 offsets. Boxes are normalised as the line's box.
class RecognizedTextBoxes {
public:
    struct Symbol {
        int start = 0;
        int length = 0;
        QRectF box;

        bool operator==(const Symbol&) const = default;
    };

    RecognizedTextBoxes() = default;
    explicit RecognizedTextBoxes(std::vector<Symbol> symbols) : symbols_(std::move(symbols)) {}

    const std::vector<Symbol>& symbols() const { return symbols_; }

    // The union of the boxes of the symbols that overlap [start, start + length); nothing for an
    // empty range or one that no symbol covers.
    std::optional<QRectF> boundingBox(int start, int length) const;

    bool operator==(const RecognizedTextBoxes&) const = default;

private:
    std::vector<Symbol> symbols_;
};

// One line of a recognition pass as the recogniser reported it: the text untouched, the box in
// fractions of the image (origin at the lower-left corner), the confidence unclamped.
struct OCRResult {
    QString text;
    QRectF boundingBox;
    float confidence = 0;
    std::optional<RecognizedTextBoxes> recognizedText;

    bool operator==(const OCRResult&) const = default;
};

} // namespace lumadex
