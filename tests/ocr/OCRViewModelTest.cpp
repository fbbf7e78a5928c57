// The OCR view model over a scripted recognition service: one scan at a time, the results with
// their highlights and messages, failures, and copying to the clipboard.
#include "ocr/OCRViewModel.h"

#include "QtPrinters.h"
#include "model/AppSettingsServiceProtocol.h"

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
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\n\nsecond");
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

// Settings that count their loads and hand out a stored target language.
struct CountingSettings final : AppSettingsServiceProtocol {
    AppSettings stored;
    int loads = 0;
    AppSettings loadSettings() override {
        ++loads;
        return stored;
    }
    void saveSettings(const AppSettings& settings) override { stored = settings; }
};

// A view model over a scripted service that has scanned `lines`.
struct ScannedViewModel {
    std::shared_ptr<ScriptedOCRService> service = std::make_shared<ScriptedOCRService>();
    OCRViewModel viewModel{service};

    explicit ScannedViewModel(std::vector<OCRResultWithConfidence> lines) {
        scan(std::move(lines));
    }
    void scan(ScriptedOCRService::Lines answer) {
        service->answer = std::move(answer);
        viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
        service->answerNow();
    }
};

TEST(OCRViewModelTest, ASuccessfulScanGivesEveryBlockAFreshTranslationStateCodeSkipped) {
    OCRResultWithConfidence code = line("int main() {", 0.5);
    code.isCodeBlock = true;
    ScannedViewModel scanned({line("Release notes", 0.1), code});
    const OCRViewModel& viewModel = scanned.viewModel;
    const auto& states = viewModel.translations();
    ASSERT_EQ(states.size(), 2);
    const OCRTranslationState& prose = states[viewModel.results()[0].id];
    EXPECT_EQ(prose.sourceText, "Release notes");
    EXPECT_EQ(prose.status, OCRTranslationStatus::idle);
    EXPECT_FALSE(prose.targetText);
    EXPECT_EQ(states[code.id].status, OCRTranslationStatus::skippedCode);
    EXPECT_EQ(viewModel.activeTranslationGeneration(), viewModel.translationRequestGeneration());
    EXPECT_FALSE(viewModel.showResultsPanel()) << "the user opens the panel";
}

TEST(OCRViewModelTest, AnEmptyScanEmptiesTheResultsButLeavesTheTranslationState) {
    ScannedViewModel scanned({line("a", 0.1)});
    OCRViewModel& viewModel = scanned.viewModel;
    viewModel.setShowResultsPanel(true);
    const auto states = viewModel.translations();
    const int generation = viewModel.translationRequestGeneration();

    scanned.scan(std::vector<OCRResultWithConfidence>{});

    EXPECT_EQ(viewModel.errorMessage(), "No text detected in image");
    EXPECT_TRUE(viewModel.results().empty());
    EXPECT_TRUE(viewModel.highlightedRegions().empty());
    EXPECT_FALSE(viewModel.showResultsPanel());
    EXPECT_EQ(viewModel.translations(), states);
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation);
}

TEST(OCRViewModelTest, RecognitionFailuresShowTheirMessageAndOnlyOCRErrorsClearTheResults) {
    struct Case {
        OCRError error;
        const char* message;
        bool clears;
    };
    const Case cases[] = {
        {OCRError::timeout, "OCR timed out. Try with a smaller image.", true},
        {{OCRError::recognitionFailed, QStringLiteral("no data")},
         "Recognition failed: no data",
         true},
        {OCRError::imageConversionFailed, "Failed to process image", true},
        {OCRError::invalidImage, "Invalid image", true},
        {OCRError::noTextFound, "No text detected in image", true},
        {OCRError::regionOutOfBounds, "Selected region is outside image bounds", true},
        // A missing recogniser is no failure of the recognition: what was found stays.
        {OCRError::notAvailable, "Text recognition is not available", false},
    };
    for (const Case& c : cases) {
        ScannedViewModel scanned({line("a", 0.1), line("b", 0.3)});
        OCRViewModel& viewModel = scanned.viewModel;
        viewModel.setShowResultsPanel(true);
        viewModel.setSelectedRegion(QRectF(0, 0, 0.5, 0.5));
        const auto before = viewModel.results();
        const int generation = viewModel.translationRequestGeneration();

        scanned.scan(std::unexpected(c.error));

        EXPECT_EQ(viewModel.errorMessage(), c.message) << c.message;
        EXPECT_FALSE(viewModel.isScanning()) << c.message;
        EXPECT_FALSE(viewModel.showResultsPanel()) << c.message << ": hidden when a scan starts";
        EXPECT_TRUE(viewModel.selectedRegion()) << c.message;
        if (c.clears) {
            EXPECT_TRUE(viewModel.results().empty()) << c.message;
            EXPECT_TRUE(viewModel.highlightedRegions().empty()) << c.message;
            EXPECT_TRUE(viewModel.translations().empty()) << c.message;
            EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 1) << c.message;
            EXPECT_EQ(viewModel.activeTranslationGeneration(), generation + 1) << c.message;
        } else {
            EXPECT_EQ(viewModel.results(), before) << c.message;
            EXPECT_EQ(viewModel.highlightedRegions().size(), 2u) << c.message;
            EXPECT_EQ(viewModel.translations().size(), 2) << c.message;
        }
    }
}

TEST(OCRViewModelTest, CopyAndSelectActOnlyOnIndexesInsideTheirLists) {
    ScannedViewModel scanned({line("a", 0.1), line("b", 0.3)});
    OCRViewModel& viewModel = scanned.viewModel;
    const auto selection = [&viewModel] {
        std::vector<bool> selected;
        for (const OCRRegion& region : viewModel.highlightedRegions()) {
            selected.push_back(region.isSelected);
        }
        return selected;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    viewModel.setSuccessMessage(std::nullopt);
    for (int index : {-1, 2}) {
        viewModel.copyResult(index);
        viewModel.selectRegion(index);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
    EXPECT_FALSE(viewModel.successMessage());
    EXPECT_EQ(selection(), (std::vector{false, false}));

    viewModel.copyResult(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a");
    EXPECT_EQ(selection(), (std::vector{true, false}));
    viewModel.setSuccessMessage(std::nullopt);
    viewModel.selectRegion(1);
    EXPECT_EQ(selection(), (std::vector{false, true}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a") << "selecting copies nothing";
    EXPECT_FALSE(viewModel.successMessage());

    // Fewer highlights than results: the copy still works and selects nothing.
    viewModel.setHighlightedRegions({viewModel.highlightedRegions()[0]});
    viewModel.copyResult(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b");
    EXPECT_EQ(selection(), (std::vector{false}));

    viewModel.clearResults();
    viewModel.copyAllText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b") << "nothing to copy";
    EXPECT_FALSE(viewModel.successMessage());
}

TEST(OCRViewModelTest, ClearingMovesTheGenerationOnOnceAndKeepsTheLanguages) {
    CountingSettings settings;
    settings.stored.lastTranslationTargetLanguageIdentifier = QStringLiteral("es");
    auto service = std::make_shared<ScriptedOCRService>();
    OCRViewModel viewModel(service, &settings);
    EXPECT_EQ(viewModel.selectedTargetLanguageIdentifier(), "es");
    viewModel.setSupportedTranslationLanguages({{QStringLiteral("es")}, {QStringLiteral("en")}});
    service->answer = std::vector{line("a", 0.1)};
    viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    service->answerNow();
    viewModel.setIsRegionSelectionMode(true);
    viewModel.setIsTranslating(true);
    viewModel.setShowResultsPanel(true);
    const int generation = viewModel.translationRequestGeneration();
    int generationSignals = 0;
    QObject::connect(&viewModel, &OCRViewModel::translationRequestGenerationChanged,
                     [&generationSignals] { ++generationSignals; });

    viewModel.clearResults();

    EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 1);
    EXPECT_EQ(generationSignals, 1);
    EXPECT_EQ(viewModel.activeTranslationGeneration(), generation + 1);
    EXPECT_TRUE(viewModel.translations().empty());
    EXPECT_FALSE(viewModel.isTranslating());
    EXPECT_FALSE(viewModel.isRegionSelectionMode());
    EXPECT_FALSE(viewModel.showResultsPanel());
    EXPECT_EQ(viewModel.selectedTargetLanguageIdentifier(), "es");
    EXPECT_EQ(viewModel.supportedTranslationLanguages().size(), 2u);
    EXPECT_EQ(settings.loads, 1) << "the settings are read once, at construction";
}

} // namespace
} // namespace lumadex
