#pragma once

// The interface between the program and the text-recognition module (liblumadex-ocr-engine.so),
// which is loaded on first use so that the tray process never links the recogniser.

#include <QImage>
#include <QString>
#include <atomic>
#include <expected>
#include <vector>

namespace lumadex {

// A box in the pixels of the recognised image: top-left origin, right and bottom exclusive.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelBox&) const = default;
};

// One recognised symbol: the UTF-16 range of the line text it produced, and its box.
struct OCREngineSymbol {
    int start = 0;
    int length = 0;
    PixelBox box;
};

// One recognised text line: its words joined by single spaces, its box and the recogniser's
// confidence (0 to 100).
struct OCREngineLine {
    QString text;
    PixelBox box;
    float confidence = 0;
    std::vector<OCREngineSymbol> symbols;
};

// One recogniser, initialised once. Not thread-safe: one thread uses it at a time.
class OCREngine {
public:
    virtual ~OCREngine() = default;
    // The lines of the image in reading order; stops early, with an error, once `cancelled`
    // turns true.
    virtual std::expected<std::vector<OCREngineLine>, QString>
    recognize(const QImage& image, const std::atomic_bool& cancelled) = 0;
};

// The module's one exported function: a recogniser for `languages` ("eng+jpn") with data from
// `dataPath`, or null with `error` set.
using OCREngineFactory = OCREngine* (*)(const char* dataPath, const char* languages,
                                        QString* error);
inline constexpr const char* ocrEngineFactorySymbol = "lumadex_create_ocr_engine";

} // namespace lumadex
