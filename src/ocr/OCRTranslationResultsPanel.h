#pragma once

#include "ocr/OCRDisplayMode.h"
#include "ocr/OCRTranslationServiceProtocol.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace lumadex {

class OCRTextColumn;
class OCRTranslatedResultRow;
class OCRViewModel;

// The results panel with translation: the recognised blocks beside their translations into the
// language the user picks, as a list of rows or as two text columns. When it is first shown it
// loads the languages on offer (without blocking) and then translates the idle blocks; every
// change of the view model's translationRequestGeneration starts a run for the pending blocks
// with a new service (the previous run is stopped). Hiding it abandons the translations in
// flight.
class OCRTranslationResultsPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize fixedSize{700, 540};
    // Makes a service translating into the target; none as target only lists languages.
    using ServiceFactory = std::function<std::shared_ptr<OCRTranslationServiceProtocol>(
        std::optional<QString> targetLanguageIdentifier)>;

    OCRTranslationResultsPanel(OCRViewModel& viewModel, std::function<void()> close,
                               ServiceFactory makeService = {}, QWidget* parent = nullptr);
    ~OCRTranslationResultsPanel() override;

    OCRDisplayMode displayMode() const { return displayMode_; }
    void setDisplayMode(OCRDisplayMode mode);
    bool isLoadingLanguages() const { return isLoadingLanguages_; }

    // The parts tests look at.
    QComboBox* targetLanguagePicker() const { return picker_; }
    QWidget* statusLine() const { return statusLine_; }
    QString statusText() const;
    OCRTextColumn* originalColumn() const { return originalColumn_; }
    OCRTextColumn* translatedColumn() const { return translatedColumn_; }
    QWidget* emptyState() const { return emptyState_; }
    QLabel* countBadge() const { return countBadge_; }
    QAbstractButton* modeButton(OCRDisplayMode mode) const;
    QAbstractButton* closeButton() const { return closeButton_; }
    QPushButton* translateAllButton() const { return translateAllButton_; }
    QPushButton* copyOriginalButton() const { return copyOriginalButton_; }
    QPushButton* copyTranslationButton() const { return copyTranslationButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    std::vector<OCRTranslatedResultRow*> rows() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildLanguageBar();
    QWidget* buildModeSwitch();
    QWidget* buildContent();
    QWidget* buildFooter();
    void loadLanguages();
    void languagesLoaded(std::vector<TranslationLanguageOption> languages);
    void refreshConfiguration();
    void stopRun();
    void abandonTranslations();
    void copyAllTranslations();
    void scheduleSync();
    void sync();
    void syncStatusLine();
    void syncRows();

    QPointer<OCRViewModel> viewModel_;
    std::function<void()> close_;
    ServiceFactory makeService_;
    OCRDisplayMode displayMode_ = OCRDisplayMode::fullText;
    bool isLoadingLanguages_ = true;
    bool hasAppeared_ = false;
    bool syncScheduled_ = false;
    // The service listing the languages, kept while it may answer.
    std::shared_ptr<OCRTranslationServiceProtocol> languageService_;
    // The running translation and the generation it was started for.
    std::shared_ptr<OCRTranslationServiceProtocol> runningService_;
    int runGeneration_ = -1;

    QLabel* countBadge_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QComboBox* picker_ = nullptr;
    QWidget* statusLine_ = nullptr;
    QProgressBar* statusSpinner_ = nullptr;
    QLabel* statusSymbol_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QAbstractButton* blocksButton_ = nullptr;
    QAbstractButton* fullTextButton_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QVBoxLayout* rowList_ = nullptr;
    OCRTextColumn* originalColumn_ = nullptr;
    OCRTextColumn* translatedColumn_ = nullptr;
    QPushButton* translateAllButton_ = nullptr;
    QPushButton* copyOriginalButton_ = nullptr;
    QPushButton* copyTranslationButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QHash<QUuid, QPointer<OCRTranslatedResultRow>> rowsById_;
    std::vector<TranslationLanguageOption> pickerLanguages_;
};

} // namespace lumadex
