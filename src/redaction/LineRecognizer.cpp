#include "redaction/LineRecognizer.h"

#include "ocr/OCRServiceProtocol.h"

namespace lumadex {

OCRServiceLineRecognizer::OCRServiceLineRecognizer(std::shared_ptr<OCRServiceProtocol> ocrService)
    : ocrService_(std::move(ocrService)) {}

void OCRServiceLineRecognizer::performOCRWithTimeout(const QImage& image, Completion done) {
    ocrService_->recognizeText(image, [done = std::move(done)](auto recognized) {
        if (!recognized) {
            done(std::unexpected(message(recognized.error())));
            return;
        }
        std::vector<RecognizedLine> lines;
        for (const OCRResultWithConfidence& result : *recognized) {
            lines.push_back(
                {result.text, result.bounds, static_cast<float>(result.confidence), {}});
        }
        done(std::move(lines));
    });
}

} // namespace lumadex
