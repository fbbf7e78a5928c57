// The detector's view of the OCR service: the raw pass's lines with their character boxes.
#include "redaction/LineRecognizer.h"

#include "ocr/OCRServiceProtocol.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Answers every raw pass with what the test put in.
struct ScriptedOCRService final : OCRServiceProtocol {
    RawLines answer = std::vector<OCRResult>{};
    int rawPasses = 0;

    void recognizeText(const QImage&, Completion done) override {
        done(std::unexpected(OCRError::notAvailable));
    }
    void performOCRWithTimeout(const QImage&, std::optional<QRectF> region,
                               RawCompletion done) override {
        EXPECT_FALSE(region) << "detection reads the whole image";
        ++rawPasses;
        done(answer);
    }
};

std::expected<std::vector<RecognizedLine>, QString> recognize(ScriptedOCRService& service) {
    std::expected<std::vector<RecognizedLine>, QString> received = std::unexpected("no answer");
    OCRServiceLineRecognizer recognizer(
        std::shared_ptr<OCRServiceProtocol>(&service, [](OCRServiceProtocol*) {}));
    QImage image(10, 10, QImage::Format_RGB32);
    recognizer.performOCRWithTimeout(image, [&](auto lines) { received = std::move(lines); });
    return received;
}

TEST(OCRServiceLineRecognizer, LinesKeepTheBoxesOfTheirCharacters) {
    ScriptedOCRService service;
    const QRectF word(0.1, 0.5, 0.2, 0.05);
    service.answer = std::vector<OCRResult>{
        {"pin 1234", QRectF(0.1, 0.5, 0.8, 0.05), 0.9f,
         RecognizedTextBoxes({{0, 3, QRectF(0.1, 0.5, 0.3, 0.05)}, {4, 4, word}})},
        {"no boxes", QRectF(0.1, 0.2, 0.8, 0.05), 0.7f, std::nullopt},
    };
    const auto lines = recognize(service);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ(service.rawPasses, 1);
    EXPECT_EQ(lines->at(0).text, "pin 1234");
    EXPECT_FLOAT_EQ(lines->at(0).confidence, 0.9f);
    ASSERT_TRUE(lines->at(0).boxOfRange);
    EXPECT_EQ(lines->at(0).boxOfRange(4, 8), word) << "the digits' own box, not the line's";
    EXPECT_FALSE(lines->at(0).boxOfRange(8, 8)) << "an empty range has no box";
    EXPECT_FALSE(lines->at(1).boxOfRange) << "placed by its share of the line";
}

TEST(OCRServiceLineRecognizer, AFailedPassGivesItsMessage) {
    ScriptedOCRService service;
    service.answer = std::unexpected(OCRError::timeout);
    const auto lines = recognize(service);
    ASSERT_FALSE(lines);
    EXPECT_EQ(lines.error(), message(OCRError::timeout));
}

} // namespace
} // namespace lumadex
