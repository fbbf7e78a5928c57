#include "ocr/OCRViewModel.h"

#include "model/AppSettingsServiceProtocol.h"
#include "ocr/OCRService.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace lumadex {

namespace {

void copyToClipboard(const QString& text) {
    if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

} // namespace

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
void OCRViewModel::setTranslations(QHash<QUuid, QString> value) { translations_ = std::move(value); emit translationsChanged(); }
void OCRViewModel::setSupportedTranslationLanguages(QStringList value) { supportedTranslationLanguages_ = std::move(value); emit supportedTranslationLanguagesChanged(); }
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
    if (!outcome) {
        handleOCRError(outcome.error());
    } else if (outcome->empty()) {
        setErrorMessage(tr("No text detected in image"));
        setResults({});
        setHighlightedRegions({});
        setShowResultsPanel(false);
    } else {
        const auto count = static_cast<int>(outcome->size());
        std::vector<OCRRegion> regions;
        for (const OCRResultWithConfidence& result : *outcome) {
            regions.push_back(OCRRegion{QUuid::createUuid(), result.bounds, result.text, false});
        }
        setResults(std::move(*outcome));
        setHighlightedRegions(std::move(regions));
        dropTranslations();
        setSuccessMessage(count == 1 ? tr("Found %1 text block").arg(count)
                                     : tr("Found %1 text blocks").arg(count));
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
    setShowResultsPanel(false);
    setIsRegionSelectionMode(false);
    setErrorMessage(std::nullopt);
    setSuccessMessage(std::nullopt);
    dropTranslations();
}

void OCRViewModel::copyResult(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= results_.size()) {
        return;
    }
    copyToClipboard(results_[static_cast<std::size_t>(index)].text);
    std::vector<OCRRegion> regions = highlightedRegions_;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        regions[i].isSelected = i == static_cast<std::size_t>(index);
    }
    setHighlightedRegions(std::move(regions));
    setSuccessMessage(tr("Copied to clipboard"));
}

void OCRViewModel::copyAllText() {
    QStringList lines;
    for (const OCRResultWithConfidence& result : results_) {
        lines.append(result.text);
    }
    copyToClipboard(lines.join(QLatin1Char('\n')));
    setSuccessMessage(tr("Copied all text to clipboard"));
}

} // namespace lumadex
