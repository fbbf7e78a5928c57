#include "ocr/OCRViewModel.h"

#include "model/AppSettingsServiceProtocol.h"
#include "ocr/OCRClipboard.h"
#include "ocr/OCRFullText.h"
#include "ocr/OCRService.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumadex {

OCRViewModel::OCRViewModel(std::shared_ptr<OCRServiceProtocol> ocrService,
                           AppSettingsServiceProtocol* settingsService, QObject* parent)
    : QObject(parent), ocrService_(ocrService ? std::move(ocrService) : OCRService::makeDefault()),
      settingsService_(settingsService) {
    if (settingsService_ != nullptr) {
        selectedTargetLanguageIdentifier_ =
            settingsService_->loadSettings().lastTranslationTargetLanguageIdentifier;
    }
}

// clang-format off
void OCRViewModel::setIsScanning(bool value) { isScanning_ = value; emit isScanningChanged(); }
void OCRViewModel::setResults(std::vector<OCRResultWithConfidence> value) { results_ = std::move(value); emit resultsChanged(); }
void OCRViewModel::setSelectedRegion(std::optional<QRectF> value) { selectedRegion_ = value; emit selectedRegionChanged(); }
void OCRViewModel::setHighlightedRegions(std::vector<OCRRegion> value) { highlightedRegions_ = std::move(value); emit highlightedRegionsChanged(); }
void OCRViewModel::setShowResultsPanel(bool value) { showResultsPanel_ = value; emit showResultsPanelChanged(); }
void OCRViewModel::setErrorMessage(std::optional<QString> value) { errorMessage_ = std::move(value); emit errorMessageChanged(); }
void OCRViewModel::setSuccessMessage(std::optional<QString> value) { successMessage_ = std::move(value); emit successMessageChanged(); }
void OCRViewModel::setIsRegionSelectionMode(bool value) { isRegionSelectionMode_ = value; emit isRegionSelectionModeChanged(); }
void OCRViewModel::setTranslations(QHash<QUuid, OCRTranslationState> value) { translations_ = std::move(value); emit translationsChanged(); }
void OCRViewModel::setSupportedTranslationLanguages(std::vector<TranslationLanguageOption> value) { supportedTranslationLanguages_ = std::move(value); emit supportedTranslationLanguagesChanged(); }
void OCRViewModel::setSelectedTargetLanguageIdentifier(std::optional<QString> value) { selectedTargetLanguageIdentifier_ = std::move(value); emit selectedTargetLanguageIdentifierChanged(); }
void OCRViewModel::setIsTranslating(bool value) { isTranslating_ = value; emit isTranslatingChanged(); }
void OCRViewModel::setTranslationRequestGeneration(int value) { translationRequestGeneration_ = value; emit translationRequestGenerationChanged(); }
// clang-format on

void OCRViewModel::scanImage(const QImage& image) {
    if (isScanning_) {
        return;
    }
    setIsScanning(true);
    setShowResultsPanel(false);
    setErrorMessage(std::nullopt);
    setSuccessMessage(std::nullopt);
    QPointer<OCRViewModel> self(this);
    ocrService_->recognizeText(image, [self](auto outcome) {
        if (self) {
            self->finishScan(std::move(outcome));
        }
    });
}

void OCRViewModel::finishScan(
    std::expected<std::vector<OCRResultWithConfidence>, OCRError> outcome) {
    if (!outcome && outcome.error().kind == OCRError::notAvailable) {
        // Not a failure of the recognition itself: the previous results stay.
        setErrorMessage(message(outcome.error()));
    } else if (!outcome) {
        handleOCRError(outcome.error());
    } else if (outcome->empty()) {
        setErrorMessage(tr("No text detected in image"));
        setResults({});
        setHighlightedRegions({});
        setShowResultsPanel(false);
    } else {
        const auto count = static_cast<long long>(outcome->size());
        std::vector<OCRRegion> regions;
        regions.reserve(outcome->size());
        for (const OCRResultWithConfidence& result : *outcome) {
            regions.push_back(OCRRegion{QUuid::createUuid(), result.bounds, result.text, false});
        }
        setResults(std::move(*outcome));
        setHighlightedRegions(std::move(regions));
        resetTranslationStates();
        setSuccessMessage(count == 1 ? tr("Found 1 text block")
                                     : tr("Found %lld text blocks")
                                           .replace(QLatin1String("%lld"), QString::number(count)));
        // The results panel opens by itself only with translation; otherwise the user opens it.
        if (opensResultsPanelAfterScan_) {
            setShowResultsPanel(true);
        }
    }
    setIsScanning(false);
}

void OCRViewModel::handleOCRError(const OCRError& error) {
    setErrorMessage(message(error));
    setResults({});
    setHighlightedRegions({});
    dropTranslations();
    setIsTranslating(false);
    setShowResultsPanel(false);
}

void OCRViewModel::resetTranslationStates() {
    setTranslationRequestGeneration(translationRequestGeneration_ + 1);
    QHash<QUuid, OCRTranslationState> states;
    for (const OCRResultWithConfidence& result : results_) {
        OCRTranslationState state;
        state.id = result.id;
        state.sourceText = result.text;
        state.status =
            result.isCodeBlock ? OCRTranslationStatus::skippedCode : OCRTranslationStatus::idle;
        states.insert(result.id, std::move(state));
    }
    setTranslations(std::move(states));
    pendingTranslationBlockIDs_.clear();
    setIsTranslating(false);
    activeTranslationGeneration_ = translationRequestGeneration_;
}

// Empties the translation state and moves the generation on, so late replies are dropped.
void OCRViewModel::dropTranslations() {
    setTranslations({});
    pendingTranslationBlockIDs_.clear();
    setTranslationRequestGeneration(translationRequestGeneration_ + 1);
    activeTranslationGeneration_ = translationRequestGeneration_;
}

void OCRViewModel::clearResults() {
    setResults({});
    setHighlightedRegions({});
    setSelectedRegion(std::nullopt);
    setIsRegionSelectionMode(false);
    setShowResultsPanel(false);
    setErrorMessage(std::nullopt);
    setSuccessMessage(std::nullopt);
    dropTranslations();
    setIsTranslating(false);
}

void OCRViewModel::selectHighlight(std::size_t index) {
    std::vector<OCRRegion> regions = highlightedRegions_;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        regions[i].isSelected = i == index;
    }
    setHighlightedRegions(std::move(regions));
}

void OCRViewModel::copyResult(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= results_.size()) {
        return;
    }
    copyToClipboard(results_[static_cast<std::size_t>(index)].text);
    if (static_cast<std::size_t>(index) < highlightedRegions_.size()) {
        selectHighlight(static_cast<std::size_t>(index));
    }
    setSuccessMessage(tr("Copied to clipboard"));
}

void OCRViewModel::copyAllText() {
    if (results_.empty()) {
        return;
    }
    copyToClipboard(joinedText(results_));
    setSuccessMessage(tr("Copied all text to clipboard"));
}

void OCRViewModel::selectRegion(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= highlightedRegions_.size()) {
        return;
    }
    selectHighlight(static_cast<std::size_t>(index));
}

} // namespace lumadex
