#pragma once

// Real text recognition for the redaction suites and benchmark: Tesseract with English data,
// one line per recognised text line, words joined by single spaces, and the box of any range of
// a line's characters from the boxes of its symbols.
#include "redaction/LineRecognizer.h"

#include <memory>

namespace lumadex::test {

class TesseractLineRecognizer final : public LineRecognizerProtocol {
public:
    TesseractLineRecognizer();
    ~TesseractLineRecognizer() override;

    // Synchronous; fails when the engine or its English data is missing.
    std::expected<std::vector<RecognizedLine>, QString> recognize(const QImage& image);
    void performOCRWithTimeout(const QImage& image, Completion done) override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace lumadex::test
