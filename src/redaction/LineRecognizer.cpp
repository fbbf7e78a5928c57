#include "redaction/LineRecognizer.h"

#include "ocr/OCRServiceProtocol.h"

namespace lumadex {

OCRServiceLineRecognizer::OCRServiceLineRecognizer(std::shared_ptr<OCRServiceProtocol> ocrService)
    : ocrService_(std::move(ocrService)) {}

void OCRServiceLineRecognizer::performOCRWithTimeout(const QImage& image, Completion done) {
    // The raw pass keeps the symbols' boxes, so a match covers only its own characters.
    ocrService_->performOCRWithTimeout(
        image, std::nullopt, [done = std::move(done)](OCRServiceProtocol::RawLines recognized) {
            if (!recognized) {
                done(std::unexpected(message(recognized.error())));
                return;
            }
            std::vector<RecognizedLine> lines;
            for (OCRResult& result : *recognized) {
                RecognizedLine line{result.text, result.boundingBox, result.confidence, {}};
                if (auto boxes = std::move(result.recognizedText)) {
                    line.boxOfRange = [boxes = std::move(*boxes)](qsizetype start, qsizetype end) {
                        return boxes.boundingBox(int(start), int(end - start));
                    };
                }
                lines.push_back(std::move(line));
            }
            done(std::move(lines));
        });
}

} // namespace lumadex
