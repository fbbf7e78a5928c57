#include "ocr/OCRTranslationResultsPanel.h"

#include "ocr/ApertiumOCRTranslationService.h"
#include "ocr/OCRClipboard.h"
#include "ocr/OCRFonts.h"
#include "ocr/OCRFullText.h"
#include "ocr/OCRPanelParts.h"
#include "ocr/OCRTextColumn.h"
#include "ocr/OCRTranslatedResultRow.h"
#include "ocr/OCRTranslationStatusLine.h"
#include "ocr/OCRViewModel.h"
#include "platform/SymbolIcon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace lumadex {

namespace {

enum Page { emptyPage, blocksPage, fullTextPage };

std::shared_ptr<OCRTranslationServiceProtocol> apertiumService(std::optional<QString> target) {
    return std::make_shared<ApertiumOCRTranslationService>(std::move(target));
}

int failedCount(const OCRViewModel& viewModel) {
    return static_cast<int>(std::count_if(
        viewModel.translations().cbegin(), viewModel.translations().cend(),
        [](const OCRTranslationState& s) { return s.status == OCRTranslationStatus::failed; }));
}

bool hasOrdinaryBlock(const OCRViewModel& viewModel) {
    return std::any_of(viewModel.results().begin(), viewModel.results().end(),
                       [](const OCRResultWithConfidence& r) { return !r.isCodeBlock; });
}

} // namespace

OCRTranslationResultsPanel::OCRTranslationResultsPanel(OCRViewModel& viewModel,
                                                       std::function<void()> close,
                                                       ServiceFactory makeService, QWidget* parent)
    : QWidget(parent), viewModel_(&viewModel), close_(std::move(close)),
      makeService_(makeService ? std::move(makeService) : ServiceFactory(apertiumService)) {
    setObjectName(QStringLiteral("ocr.translation.panel"));
    setAccessibleName(tr("OCR & Translation"));
    setFixedSize(fixedSize);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildHeader());
    root->addWidget(horizontalDivider(this));
    root->addWidget(buildLanguageBar());
    root->addWidget(horizontalDivider(this));
    root->addWidget(buildModeSwitch());
    root->addWidget(horizontalDivider(this));
    root->addWidget(buildContent(), 1);
    root->addWidget(horizontalDivider(this));
    root->addWidget(buildFooter());

    for (auto signal :
         {&OCRViewModel::resultsChanged, &OCRViewModel::highlightedRegionsChanged,
          &OCRViewModel::translationsChanged, &OCRViewModel::supportedTranslationLanguagesChanged,
          &OCRViewModel::selectedTargetLanguageIdentifierChanged,
          &OCRViewModel::isTranslatingChanged}) {
        connect(&viewModel, signal, this, &OCRTranslationResultsPanel::scheduleSync);
    }
    // Queued: the view model raises the generation before it has finished the change (a reset
    // rebuilds the states after), and a target change raises it twice; the run starts once, from
    // the settled state.
    connect(&viewModel, &OCRViewModel::translationRequestGenerationChanged, this,
            &OCRTranslationResultsPanel::refreshConfiguration, Qt::QueuedConnection);
    setDisplayMode(OCRDisplayMode::fullText);
    sync();
}

OCRTranslationResultsPanel::~OCRTranslationResultsPanel() {
    abandonTranslations();
}

QWidget* OCRTranslationResultsPanel::buildHeader() {
    const PanelHeader header = panelHeader(
        this, "translate", tr("OCR & Translation"), QStringLiteral("ocr.translation.close"),
        {.spacing = 10, .badgeAlpha = 41, .badgeRadius = 9, .badgeVerticalPadding = 3},
        [this] { close_(); });
    countBadge_ = header.countBadge;
    closeButton_ = header.closeButton;
    return header.widget;
}

QWidget* OCRTranslationResultsPanel::buildLanguageBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // The source language is always detected: a label, no control.
    row->addWidget(symbolLabel("text.magnifyingglass", 13, secondary, bar));
    auto* autoDetect = new QLabel(tr("Auto Detect"), bar);
    autoDetect->setForegroundRole(QPalette::PlaceholderText);
    autoDetect->setFont(scaledFont(font(), 0.92));
    row->addWidget(autoDetect);
    row->addWidget(symbolLabel("arrow.right", 13, secondary, bar));
    picker_ = new QComboBox(bar);
    picker_->setObjectName(QStringLiteral("ocr.translation.targetLanguage"));
    picker_->setAccessibleName(tr("Translate to"));
    picker_->setFixedWidth(190);
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        if (viewModel_ && index >= 0) {
            viewModel_->selectTargetLanguage(picker_->itemData(index).toString());
        }
    });
    row->addWidget(picker_);
    row->addStretch();

    statusLine_ = new QWidget(bar);
    statusLine_->setObjectName(QStringLiteral("ocr.translation.status"));
    auto* status = new QHBoxLayout(statusLine_);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(6);
    statusSpinner_ = smallSpinner(statusLine_);
    statusSymbol_ = new QLabel(statusLine_);
    statusLabel_ = new QLabel(statusLine_);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setFont(scaledFont(font(), 0.85));
    status->addWidget(statusSpinner_);
    status->addWidget(statusSymbol_);
    status->addWidget(statusLabel_);
    row->addWidget(statusLine_);
    return bar;
}

QWidget* OCRTranslationResultsPanel::buildModeSwitch() {
    const DisplayModeSwitch modes =
        displayModeSwitch(this, [this](OCRDisplayMode mode) { setDisplayMode(mode); });
    blocksButton_ = modes.blocks;
    fullTextButton_ = modes.fullText;
    return modes.widget;
}

QWidget* OCRTranslationResultsPanel::buildContent() {
    pages_ = new QStackedWidget(this);
    emptyState_ = noTextEmptyState(pages_);
    pages_->insertWidget(emptyPage, emptyState_);

    auto* list = new QWidget;
    rowList_ = new QVBoxLayout(list);
    rowList_->setContentsMargins(12, 12, 12, 12);
    rowList_->setSpacing(10);
    rowList_->addStretch();
    pages_->insertWidget(blocksPage, verticalScrolling(list, pages_));

    auto* columns = new QWidget(pages_);
    auto* side = new QHBoxLayout(columns);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    originalColumn_ =
        new OCRTextColumn(tr("Original"), QStringLiteral("ocr.translation.originalText"), columns);
    translatedColumn_ = new OCRTextColumn(
        tr("Translation"), QStringLiteral("ocr.translation.translatedText"), columns);
    side->addWidget(originalColumn_, 1);
    side->addWidget(verticalDivider(columns));
    side->addWidget(translatedColumn_, 1);
    pages_->insertWidget(fullTextPage, columns);
    return pages_;
}

QWidget* OCRTranslationResultsPanel::buildFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(10);
    translateAllButton_ = symbolButton(tr("Translate All"), "translate", footer);
    translateAllButton_->setObjectName(QStringLiteral("ocr.translation.translateAll"));
    copyOriginalButton_ = symbolButton(tr("Copy Original"), "doc.on.doc", footer);
    copyOriginalButton_->setObjectName(QStringLiteral("ocr.translation.copyOriginal"));
    copyTranslationButton_ = symbolButton(tr("Copy Translation"), "doc.on.clipboard", footer);
    copyTranslationButton_->setObjectName(QStringLiteral("ocr.translation.copyAll"));
    clearButton_ = symbolButton(tr("Clear"), "trash", footer);
    clearButton_->setObjectName(QStringLiteral("ocr.translation.clear"));
    connect(translateAllButton_, &QPushButton::clicked, this, [this] {
        if (viewModel_) {
            viewModel_->translateAll();
        }
    });
    connect(copyOriginalButton_, &QPushButton::clicked, this, [this] {
        if (viewModel_) {
            viewModel_->copyAllText();
        }
    });
    connect(copyTranslationButton_, &QPushButton::clicked, this,
            &OCRTranslationResultsPanel::copyAllTranslations);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (viewModel_) {
            viewModel_->clearResults();
        }
        close_();
    });
    row->addWidget(translateAllButton_);
    row->addWidget(copyOriginalButton_);
    row->addWidget(copyTranslationButton_);
    row->addStretch();
    row->addWidget(clearButton_);
    return footer;
}

void OCRTranslationResultsPanel::setDisplayMode(OCRDisplayMode mode) {
    displayMode_ = mode;
    blocksButton_->setChecked(mode == OCRDisplayMode::blocks);
    fullTextButton_->setChecked(mode == OCRDisplayMode::fullText);
    sync();
}

QAbstractButton* OCRTranslationResultsPanel::modeButton(OCRDisplayMode mode) const {
    return mode == OCRDisplayMode::blocks ? blocksButton_ : fullTextButton_;
}

QString OCRTranslationResultsPanel::statusText() const {
    return statusLabel_->text();
}

std::vector<OCRTranslatedResultRow*> OCRTranslationResultsPanel::rows() const {
    std::vector<OCRTranslatedResultRow*> rows;
    for (int i = 0; i < rowList_->count(); ++i) {
        if (auto* row = qobject_cast<OCRTranslatedResultRow*>(rowList_->itemAt(i)->widget())) {
            rows.push_back(row);
        }
    }
    return rows;
}

void OCRTranslationResultsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!hasAppeared_) {
        hasAppeared_ = true;
        // After the first paint; "Loading languages…" shows while apertium lists them.
        QTimer::singleShot(0, this, &OCRTranslationResultsPanel::loadLanguages);
    }
}

void OCRTranslationResultsPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The sheet closing, not the editor window being minimised.
    if (!event->spontaneous()) {
        abandonTranslations();
    }
}

void OCRTranslationResultsPanel::loadLanguages() {
    if (!viewModel_ || !isVisible()) {
        return;
    }
    // The panel keeps the service: it answers only while it lives, and it dies with the panel.
    languageService_ = makeService_(std::nullopt);
    languageService_->loadSupportedLanguages(
        [this](std::vector<TranslationLanguageOption> languages) {
            languagesLoaded(std::move(languages));
        });
}

void OCRTranslationResultsPanel::languagesLoaded(std::vector<TranslationLanguageOption> languages) {
    if (!viewModel_) {
        return;
    }
    viewModel_->updateSupportedTranslationLanguages(languages);
    isLoadingLanguages_ = false;
    sync();
    // Closed while the languages loaded: its translations were abandoned, none starts now.
    if (isVisible() && viewModel_->hasIdleTranslations()) {
        viewModel_->translateAll();
    }
}

// Each new generation: the run in flight (if any) is stopped and a new one takes the pending
// blocks; without a target there is nothing to run.
void OCRTranslationResultsPanel::refreshConfiguration() {
    if (!viewModel_ || viewModel_->translationRequestGeneration() == runGeneration_) {
        return;
    }
    stopRun();
    if (!viewModel_->selectedTargetLanguageIdentifier()) {
        return;
    }
    runGeneration_ = viewModel_->translationRequestGeneration();
    runningService_ = makeService_(viewModel_->selectedTargetLanguageIdentifier());
    viewModel_->translatePendingBlocks(runningService_);
}

void OCRTranslationResultsPanel::stopRun() {
    if (std::shared_ptr<OCRTranslationServiceProtocol> service = std::move(runningService_)) {
        service->cancel();
    }
}

void OCRTranslationResultsPanel::abandonTranslations() {
    if (viewModel_) {
        viewModel_->cancelTranslations();
        runGeneration_ = viewModel_->translationRequestGeneration();
    }
    stopRun();
}

void OCRTranslationResultsPanel::copyAllTranslations() {
    if (!viewModel_ || !viewModel_->hasTranslatedText()) {
        return;
    }
    copyToClipboard(viewModel_->translatedFullText());
    viewModel_->setSuccessMessage(tr("Copied all translations to clipboard"));
}

void OCRTranslationResultsPanel::scheduleSync() {
    if (!syncScheduled_) {
        syncScheduled_ = true;
        QTimer::singleShot(0, this, &OCRTranslationResultsPanel::sync);
    }
}

void OCRTranslationResultsPanel::sync() {
    syncScheduled_ = false;
    if (!viewModel_) {
        return;
    }
    const OCRViewModel& viewModel = *viewModel_;
    const auto count = static_cast<long long>(viewModel.results().size());
    countBadge_->setVisible(count > 0);
    countBadge_->setText(withNumbers(tr("%lld blocks"), {count}));

    // Rebuilt only when the languages change: a rebuild would close the list the user has open.
    if (pickerLanguages_ != viewModel.supportedTranslationLanguages()) {
        pickerLanguages_ = viewModel.supportedTranslationLanguages();
        picker_->clear();
        for (const TranslationLanguageOption& option : pickerLanguages_) {
            picker_->addItem(option.displayName(), option.identifier);
        }
    }
    const std::optional<QString>& target = viewModel.selectedTargetLanguageIdentifier();
    picker_->setCurrentIndex(target ? picker_->findData(*target) : -1);
    picker_->setEnabled(!isLoadingLanguages_ && !viewModel.supportedTranslationLanguages().empty());
    syncStatusLine();

    translateAllButton_->setEnabled(hasOrdinaryBlock(viewModel) && target &&
                                    !viewModel.isTranslating());
    copyTranslationButton_->setEnabled(viewModel.hasTranslatedText());

    pages_->setCurrentIndex(count == 0                               ? emptyPage
                            : displayMode_ == OCRDisplayMode::blocks ? blocksPage
                                                                     : fullTextPage);
    originalColumn_->setText(joinedText(viewModel.results()));
    translatedColumn_->setText(viewModel.translatedFullText());
    translatedColumn_->setLoading(viewModel.isTranslating() && !viewModel.hasTranslatedText());
    syncRows();
}

void OCRTranslationResultsPanel::syncStatusLine() {
    const OCRViewModel& viewModel = *viewModel_;
    const TranslationStatusLine line =
        translationStatusLine({.isLoadingLanguages = isLoadingLanguages_,
                               .hasLanguages = !viewModel.supportedTranslationLanguages().empty(),
                               .isTranslating = viewModel.isTranslating(),
                               .progress = viewModel.translationProgress(),
                               .failedCount = failedCount(viewModel),
                               .hasTranslatedText = viewModel.hasTranslatedText()});
    using Form = TranslationStatusForm;
    const QColor color = line.form == Form::unavailable || line.form == Form::failed ? orangeColor
                         : line.form == Form::complete                               ? greenColor
                                                       : palette().color(QPalette::PlaceholderText);
    statusSpinner_->setVisible(showsSpinner(line.form));
    statusSymbol_->setVisible(line.symbol != nullptr);
    if (line.symbol != nullptr) {
        statusSymbol_->setPixmap(
            symbolPixmap(QString::fromLatin1(line.symbol), 12, color, devicePixelRatioF()));
    }
    statusLabel_->setText(line.text);
    statusLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

void OCRTranslationResultsPanel::syncRows() {
    const OCRViewModel& viewModel = *viewModel_;
    const std::vector<OCRResultWithConfidence>& results = viewModel.results();
    const std::vector<OCRRegion>& highlights = viewModel.highlightedRegions();
    QHash<QUuid, QPointer<OCRTranslatedResultRow>> kept;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const OCRResultWithConfidence& result = results[i];
        QPointer<OCRTranslatedResultRow> row = rowsById_.take(result.id);
        const int index = static_cast<int>(i);
        if (row && row->result() == result) {
            rowList_->removeWidget(row);
        } else {
            delete row.data();
            row = new OCRTranslatedResultRow(result);
        }
        rowList_->insertWidget(index, row);
        kept.insert(result.id, row);
        const auto state = viewModel.translations().constFind(result.id);
        const QUuid id = result.id;
        // The actions act on the block by its id, or on whatever block stands at this place.
        row->setState(state != viewModel.translations().cend() ? std::optional(*state)
                                                               : std::nullopt,
                      index, i < highlights.size() && highlights[i].isSelected,
                      {.onCopyOriginal = [this, index] { viewModel_->copyResult(index); },
                       .onCopyTranslation = [this, result] { viewModel_->copyTranslation(result); },
                       .onTranslate = [this, id] { viewModel_->translateBlocks({id}, true); },
                       .onSelect = [this, index] { viewModel_->selectRegion(index); }});
    }
    for (const QPointer<OCRTranslatedResultRow>& gone : std::as_const(rowsById_)) {
        delete gone.data();
    }
    rowsById_ = std::move(kept);
}

} // namespace lumadex
