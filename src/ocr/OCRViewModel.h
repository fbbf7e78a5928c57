#pragma once

#include "ocr/OCRServiceProtocol.h"
#include "ocr/OCRTranslationServiceProtocol.h"
#include "ocr/OCRTranslationValues.h"

#include <QString>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

namespace lumadex {

class AppSettingsServiceProtocol;

// The highlight of one recognised line on the canvas.
struct OCRRegion {
    QUuid id;
    QRectF bounds; // as the line's result
    QString text;
    bool isSelected = false;

    bool operator==(const OCRRegion&) const = default;
};

// How far a translation run has come, over the blocks that are not code.
struct TranslationProgress {
    int done = 0;
    int total = 0;

    bool operator==(const TranslationProgress&) const = default;
};

// Text recognition in one editor: the scan, its results and highlights, the messages the editor
// shows, and the translation state the translation issue fills. GUI thread only.
class OCRViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(std::vector<OCRResultWithConfidence> results READ results WRITE setResults NOTIFY
                   resultsChanged)
    Q_PROPERTY(std::optional<QRectF> selectedRegion READ selectedRegion WRITE setSelectedRegion
                   NOTIFY selectedRegionChanged)
    Q_PROPERTY(std::vector<OCRRegion> highlightedRegions READ highlightedRegions WRITE
                   setHighlightedRegions NOTIFY highlightedRegionsChanged)
    Q_PROPERTY(bool showResultsPanel READ showResultsPanel WRITE setShowResultsPanel NOTIFY
                   showResultsPanelChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage WRITE setErrorMessage NOTIFY
                   errorMessageChanged)
    Q_PROPERTY(std::optional<QString> successMessage READ successMessage WRITE setSuccessMessage
                   NOTIFY successMessageChanged)
    Q_PROPERTY(bool isRegionSelectionMode READ isRegionSelectionMode WRITE setIsRegionSelectionMode
                   NOTIFY isRegionSelectionModeChanged)
    Q_PROPERTY(QHash<QUuid, OCRTranslationState> translations READ translations WRITE
                   setTranslations NOTIFY translationsChanged)
    Q_PROPERTY(std::vector<TranslationLanguageOption> supportedTranslationLanguages READ
                   supportedTranslationLanguages WRITE setSupportedTranslationLanguages NOTIFY
                       supportedTranslationLanguagesChanged)
    Q_PROPERTY(std::optional<QString> selectedTargetLanguageIdentifier READ
                   selectedTargetLanguageIdentifier WRITE setSelectedTargetLanguageIdentifier NOTIFY
                       selectedTargetLanguageIdentifierChanged)
    Q_PROPERTY(
        bool isTranslating READ isTranslating WRITE setIsTranslating NOTIFY isTranslatingChanged)
    Q_PROPERTY(int translationRequestGeneration READ translationRequestGeneration WRITE
                   setTranslationRequestGeneration NOTIFY translationRequestGenerationChanged)

public:
    // Without a service it makes its own (OCRService::makeDefault: none when the recognition
    // module is not installed). The target language is read once from the settings, when given.
    explicit OCRViewModel(std::shared_ptr<OCRServiceProtocol> ocrService = nullptr,
                          AppSettingsServiceProtocol* settingsService = nullptr,
                          QObject* parent = nullptr);

    bool isScanning() const { return isScanning_; }
    const std::vector<OCRResultWithConfidence>& results() const { return results_; }
    const std::optional<QRectF>& selectedRegion() const { return selectedRegion_; }
    const std::vector<OCRRegion>& highlightedRegions() const { return highlightedRegions_; }
    bool showResultsPanel() const { return showResultsPanel_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& successMessage() const { return successMessage_; }
    bool isRegionSelectionMode() const { return isRegionSelectionMode_; }
    const QHash<QUuid, OCRTranslationState>& translations() const { return translations_; }
    const std::vector<TranslationLanguageOption>& supportedTranslationLanguages() const {
        return supportedTranslationLanguages_;
    }
    const std::optional<QString>& selectedTargetLanguageIdentifier() const {
        return selectedTargetLanguageIdentifier_;
    }
    bool isTranslating() const { return isTranslating_; }
    int translationRequestGeneration() const { return translationRequestGeneration_; }
    int activeTranslationGeneration() const { return activeTranslationGeneration_; }
    const QSet<QUuid>& pendingTranslationBlockIDs() const { return pendingTranslationBlockIDs_; }

    void setIsScanning(bool value);
    void setResults(std::vector<OCRResultWithConfidence> value);
    void setSelectedRegion(std::optional<QRectF> value);
    void setHighlightedRegions(std::vector<OCRRegion> value);
    void setShowResultsPanel(bool value);
    void setErrorMessage(std::optional<QString> value);
    void setSuccessMessage(std::optional<QString> value);
    void setIsRegionSelectionMode(bool value);
    void setTranslations(QHash<QUuid, OCRTranslationState> value);
    void setSupportedTranslationLanguages(std::vector<TranslationLanguageOption> value);
    void setSelectedTargetLanguageIdentifier(std::optional<QString> value);
    void setIsTranslating(bool value);
    void setTranslationRequestGeneration(int value);

    // Recognises the whole image; ignored while a scan runs. Results, highlights and a message
    // are published when it ends.
    void scanImage(const QImage& image);
    // Empties results, highlights, messages and translation state; late translations are
    // dropped.
    void clearResults();
    // Copies one result's text to the clipboard and selects its highlight; an index outside the
    // results does nothing.
    void copyResult(int index);
    // Copies every result's text, an empty line between two; without results it does nothing.
    void copyAllText();
    // Selects one highlight; an index outside the highlights does nothing.
    void selectRegion(int index);
    // Shows the failure's message and empties results, highlights and translation state.
    void handleOCRError(const OCRError& error);
    // Gives every result a fresh translation state (code lines skipped) and invalidates the
    // translation work still in flight.
    void resetTranslationStates();

    // Whether a successful scan opens the results panel by itself: only when the editor shows
    // the panel with translation.
    void setOpensResultsPanelAfterScan(bool value) { opensResultsPanelAfterScan_ = value; }
    // The user's preferred languages, most wanted first; the system's when never set.
    void setPreferredLanguages(QStringList languages) {
        preferredLanguages_ = std::move(languages);
    }

    // Translation state: requests, runs and their replies. Every accepted request, reset,
    // cancel and clear raises translationRequestGeneration; a run and its replies count only
    // while the generation they started with is still current.
    void translateAll();
    void translateBlocks(const QSet<QUuid>& ids, bool includingCodeBlocks);
    void cancelTranslations();
    // Sends the pending blocks to `service` for the current generation; the run settles the
    // blocks it got no reply for when the service has finished.
    void translatePendingBlocks(std::shared_ptr<OCRTranslationServiceProtocol> service);
    void handleTranslationEvent(const OCRTranslationEvent& event, int generation);
    // A callback that applies events for `generation` while this view model exists.
    OCRTranslationServiceProtocol::EventHandler translationEventHandler(int generation);
    // Publishes the offered languages (once each, by display name) and settles the target.
    void updateSupportedTranslationLanguages(std::vector<TranslationLanguageOption> languages);
    // The user's choice of target: stored, and everything translated again.
    void selectTargetLanguage(const QString& identifier);
    static std::optional<QString>
    matchSupportedLanguage(const QString& identifier,
                           const std::vector<TranslationLanguageOption>& offered);
    OCRTranslationStatus restingStatus(const QUuid& id) const;
    bool hasIdleTranslations() const;
    bool hasTranslatedText() const;
    TranslationProgress translationProgress() const;
    QString translatedFullText() const;
    void copyTranslation(const OCRResultWithConfidence& result);

signals:
    void isScanningChanged();
    void resultsChanged();
    void selectedRegionChanged();
    void highlightedRegionsChanged();
    void showResultsPanelChanged();
    void errorMessageChanged();
    void successMessageChanged();
    void isRegionSelectionModeChanged();
    void translationsChanged();
    void supportedTranslationLanguagesChanged();
    void selectedTargetLanguageIdentifierChanged();
    void isTranslatingChanged();
    void translationRequestGenerationChanged();

private:
    void finishScan(std::expected<std::vector<OCRResultWithConfidence>, OCRError> outcome);
    void dropTranslations();
    void selectHighlight(std::size_t index);
    void persistTargetLanguage(const QString& identifier);
    void finishTranslationRun(int generation, const std::vector<QUuid>& blocks, bool cancelled);
    void setStatus(const QUuid& id, OCRTranslationStatus status, QString failureMessage = {});

    bool isScanning_ = false;
    std::vector<OCRResultWithConfidence> results_;
    std::optional<QRectF> selectedRegion_;
    std::vector<OCRRegion> highlightedRegions_;
    bool showResultsPanel_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> successMessage_;
    bool isRegionSelectionMode_ = false;
    QHash<QUuid, OCRTranslationState> translations_;
    std::vector<TranslationLanguageOption> supportedTranslationLanguages_;
    std::optional<QString> selectedTargetLanguageIdentifier_;
    bool isTranslating_ = false;
    int translationRequestGeneration_ = 0;

    std::shared_ptr<OCRServiceProtocol> ocrService_;
    AppSettingsServiceProtocol* settingsService_;
    QSet<QUuid> pendingTranslationBlockIDs_;
    int activeTranslationGeneration_ = 0;
    bool opensResultsPanelAfterScan_ = false;
    std::optional<QStringList> preferredLanguages_;
};

} // namespace lumadex
