#pragma once

#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace lumadex {

// One recognised line as the editor shows it: its text, its box (fractions 0 to 1 of the image's
// width and height, origin at the lower-left corner), the confidence within 0...1 and whether it
// looks like source code.
struct OCRResultWithConfidence {
    QUuid id;
    QString text;
    QRectF bounds;
    double confidence = 0;
    bool isCodeBlock = false;

    bool operator==(const OCRResultWithConfidence&) const = default;
};

// One recognised line judged to be source code; `bounds` is exactly the line's box.
struct CodeBlock {
    QUuid id;
    QString text;
    QRectF bounds;
    std::optional<QString> language;
    int indentationLevel = 0;

    bool operator==(const CodeBlock&) const = default;
};

// One entry of the recognition cache, keyed by the image's content digest (64 hex digits).
struct OCRCache {
    QString imageHash;
    std::vector<OCRResultWithConfidence> results;
    QDateTime timestamp;
    QSizeF imageSize;

    bool operator==(const OCRCache&) const = default;
};

} // namespace lumadex
