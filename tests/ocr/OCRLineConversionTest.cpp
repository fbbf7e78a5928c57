// A recogniser line becomes an OCRResult: its box normalised with the origin at the lower-left
// corner, its confidence a fraction, and the boxes of its symbols answering character ranges.
#include "ocr/OCRLineConversion.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// "ab cd" on a 200 x 100 image: one symbol a letter, 10 pixels wide, with a gap for the space.
OCREngineLine twoWordLine() {
    OCREngineLine line;
    line.text = QStringLiteral("ab cd");
    line.box = {20, 30, 80, 50};
    line.confidence = 87;
    line.symbols = {{0, 1, {20, 30, 30, 50}},
                    {1, 1, {30, 32, 40, 50}},
                    {3, 1, {50, 30, 60, 48}},
                    {4, 1, {70, 30, 80, 50}}};
    return line;
}

TEST(OCRLineConversionTest, BoxesAreFractionsWithTheOriginAtTheBottomLeft) {
    const OCRResult result = toOCRResult(twoWordLine(), QSize(200, 100));
    EXPECT_EQ(result.text, "ab cd");
    EXPECT_FLOAT_EQ(result.confidence, 0.87f);
    EXPECT_DOUBLE_EQ(result.boundingBox.x(), 0.1);
    EXPECT_DOUBLE_EQ(result.boundingBox.y(), 0.5); // 1 - bottom 50 / 100
    EXPECT_DOUBLE_EQ(result.boundingBox.width(), 0.3);
    EXPECT_DOUBLE_EQ(result.boundingBox.height(), 0.2);
}

TEST(OCRLineConversionTest, ACharacterRangeIsBoxedByTheSymbolsThatCoverIt) {
    const OCRResult result = toOCRResult(twoWordLine(), QSize(200, 100));
    ASSERT_TRUE(result.recognizedText);
    const RecognizedTextBoxes& boxes = *result.recognizedText;
    struct Case {
        int start;
        int length;
        std::optional<QRectF> box;
    };
    const Case cases[] = {
        {0, 2, QRectF(0.1, 0.5, 0.1, 0.2)},   // "ab": both letters, the taller one sets the top
        {3, 2, QRectF(0.25, 0.5, 0.15, 0.2)}, // "cd"
        {1, 3, QRectF(0.15, 0.5, 0.15, 0.2)}, // "b c" across the space
        {2, 1, std::nullopt},                 // the space alone has no symbol
        {0, 0, std::nullopt},
        {5, 3, std::nullopt}, // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto box = boxes.boundingBox(c.start, c.length);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (box) {
            EXPECT_NEAR(box->x(), c.box->x(), 1e-9);
            EXPECT_NEAR(box->y(), c.box->y(), 1e-9);
            EXPECT_NEAR(box->width(), c.box->width(), 1e-9);
            EXPECT_NEAR(box->height(), c.box->height(), 1e-9);
        }
    }
}

TEST(OCRLineConversionTest, ErrorsAreEqualByCaseAndRecognitionFailuresByText) {
    EXPECT_EQ(OCRError(OCRError::timeout), OCRError(OCRError::timeout));
    EXPECT_NE(OCRError(OCRError::recognitionFailed, "a"),
              OCRError(OCRError::recognitionFailed, "b"));
    EXPECT_EQ(OCRError(OCRError::invalidImage, "ignored"), OCRError(OCRError::invalidImage));
}

} // namespace
} // namespace lumadex
