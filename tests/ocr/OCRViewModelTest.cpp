// The OCR view model over a scripted recognition service: one scan at a time, the results with
// their highlights and messages, failures, and copying to the clipboard.
#include "ocr/OCRViewModel.h"

#include "QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct ScriptedOCRService final : OCRServiceProtocol {
    std::expected<std::vector<OCRResultWithConfidence>, OCRError> answer;
    Completion pending;
    int requests = 0;
    void recognizeText(const QImage&, Completion done) override {
        ++requests;
        pending = std::move(done);
    }
    void answerNow() { std::exchange(pending, {})(answer); }
};

OCRResultWithConfidence line(const char* text, double y) {
    return {QUuid::createUuid(), QString::fromUtf8(text), QRectF(0.1, y, 0.5, 0.1), 0.9, false};
}

TEST(OCRViewModelTest, WithoutARecogniserAScanSaysTextRecognitionIsUnavailable) {
    OCRViewModel viewModel;
    viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(viewModel.errorMessage(), "Text recognition is not available");
    EXPECT_FALSE(viewModel.isScanning());
    EXPECT_TRUE(viewModel.results().empty());
}

TEST(OCRViewModelTest, AScanPublishesResultsHighlightsAndTheBlockCountOnce) {
    auto service = std::make_shared<ScriptedOCRService>();
    OCRViewModel viewModel(service);
    struct Case {
        std::vector<OCRResultWithConfidence> lines;
        std::optional<QString> success;
        std::optional<QString> error;
    };
    for (const Case& c : {Case{{line("one", 0.1)}, QStringLiteral("Found 1 text block"), {}},
                          Case{{line("a", 0.1), line("b", 0.3), line("c", 0.5), line("d", 0.7)},
                               QStringLiteral("Found 4 text blocks"),
                               {}},
                          Case{{}, {}, QStringLiteral("No text detected in image")}}) {
        service->answer = c.lines;
        viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
        EXPECT_TRUE(viewModel.isScanning());
        viewModel.scanImage(QImage());
        EXPECT_EQ(service->requests, 1) << "ignored while a scan runs";
        service->answerNow();
        service->requests = 0;
        EXPECT_FALSE(viewModel.isScanning());
        EXPECT_EQ(viewModel.successMessage(), c.success);
        EXPECT_EQ(viewModel.errorMessage(), c.error);
        ASSERT_EQ(viewModel.highlightedRegions().size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(viewModel.highlightedRegions()[i].text, c.lines[i].text);
            EXPECT_EQ(viewModel.highlightedRegions()[i].bounds, c.lines[i].bounds);
            EXPECT_NE(viewModel.highlightedRegions()[i].id, c.lines[i].id);
        }
    }
}

TEST(OCRViewModelTest, AFailureEmptiesTheResultsAndCopyingUsesTheClipboard) {
    auto service = std::make_shared<ScriptedOCRService>();
    OCRViewModel viewModel(service);
    service->answer = std::vector{line("first", 0.1), line("second", 0.3)};
    viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    service->answerNow();

    viewModel.copyResult(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "second");
    EXPECT_FALSE(viewModel.highlightedRegions()[0].isSelected);
    EXPECT_TRUE(viewModel.highlightedRegions()[1].isSelected);
    EXPECT_EQ(viewModel.successMessage(), "Copied to clipboard");
    viewModel.copyResult(2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "second") << "an index outside does nothing";
    viewModel.copyAllText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\nsecond");
    EXPECT_EQ(viewModel.successMessage(), "Copied all text to clipboard");

    const int generation = viewModel.translationRequestGeneration();
    service->answer = std::unexpected(OCRError::recognitionFailed);
    viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    service->answerNow();
    EXPECT_EQ(viewModel.errorMessage(), "Text recognition failed");
    EXPECT_TRUE(viewModel.results().empty());
    EXPECT_TRUE(viewModel.highlightedRegions().empty());
    EXPECT_GT(viewModel.translationRequestGeneration(), generation);

    viewModel.setSelectedRegion(QRectF(0, 0, 1, 1));
    viewModel.clearResults();
    EXPECT_FALSE(viewModel.selectedRegion());
    EXPECT_FALSE(viewModel.errorMessage());
}

} // namespace
} // namespace lumadex
