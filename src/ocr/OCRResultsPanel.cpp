#include "ocr/OCRResultsPanel.h"

#include "ocr/OCRFonts.h"
#include "ocr/OCRFullText.h"
#include "ocr/OCRPanelParts.h"
#include "ocr/OCRResultRow.h"
#include "ocr/OCRViewModel.h"
#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

OCRResultsPanel::OCRResultsPanel(OCRViewModel& viewModel, std::function<void()> close,
                                 QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), close_(std::move(close)) {
    setObjectName(QStringLiteral("ocr.resultsPanel"));
    setFixedSize(fixedSize);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildHeader());
    root->addWidget(horizontalDivider(this));
    emptyState_ = buildEmptyState();
    root->addWidget(emptyState_, 1);
    resultsView_ = buildResults();
    root->addWidget(resultsView_, 1);
    root->addWidget(horizontalDivider(this));
    root->addWidget(buildFooter());

    connect(&viewModel_, &OCRViewModel::resultsChanged, this, &OCRResultsPanel::syncResults);
    connect(&viewModel_, &OCRViewModel::highlightedRegionsChanged, this,
            &OCRResultsPanel::syncSelection);
    syncResults();
    setDisplayMode(OCRDisplayMode::fullText);
}

QWidget* OCRResultsPanel::buildHeader() {
    const PanelHeader header =
        panelHeader(this, "text.viewfinder", tr("OCR Results"),
                    QStringLiteral("ocr.resultsPanel.close"), {}, [this] { close_(); });
    countBadge_ = header.countBadge;
    closeButton_ = header.closeButton;
    return header.widget;
}

QWidget* OCRResultsPanel::buildResults() {
    auto* results = new QWidget(this);
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const DisplayModeSwitch modes =
        displayModeSwitch(results, [this](OCRDisplayMode mode) { setDisplayMode(mode); });
    picker_ = modes.widget;
    blocksButton_ = modes.blocks;
    fullTextButton_ = modes.fullText;
    column->addWidget(picker_);
    column->addWidget(horizontalDivider(results));

    pages_ = new QStackedWidget(results);
    auto* list = new QWidget;
    rowList_ = new QVBoxLayout(list);
    rowList_->setContentsMargins(12, 8, 12, 8);
    rowList_->setSpacing(8);
    rowList_->addStretch();
    pages_->addWidget(verticalScrolling(list, pages_));

    fullText_ = new QLabel;
    fullText_->setObjectName(QStringLiteral("ocr.resultsPanel.fullText"));
    fullText_->setTextFormat(Qt::PlainText);
    fullText_->setWordWrap(true);
    fullText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fullText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fullText_->setContentsMargins(16, 16, 16, 16);
    pages_->addWidget(verticalScrolling(fullText_, pages_));
    column->addWidget(pages_, 1);
    return results;
}

QWidget* OCRResultsPanel::buildEmptyState() {
    return noTextEmptyState(this);
}

QWidget* OCRResultsPanel::buildFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 12, 16, 12);
    copyAllButton_ = symbolButton(tr("Copy All"), "doc.on.doc", footer);
    clearButton_ = symbolButton(tr("Clear"), "trash", footer);
    connect(copyAllButton_, &QPushButton::clicked, this, [this] { viewModel_.copyAllText(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        viewModel_.clearResults();
        close_();
    });
    row->addWidget(copyAllButton_);
    row->addStretch();
    row->addWidget(clearButton_);
    return footer;
}

void OCRResultsPanel::setDisplayMode(OCRDisplayMode mode) {
    displayMode_ = mode;
    blocksButton_->setChecked(mode == OCRDisplayMode::blocks);
    fullTextButton_->setChecked(mode == OCRDisplayMode::fullText);
    pages_->setCurrentIndex(mode == OCRDisplayMode::blocks ? 0 : 1);
}

QAbstractButton* OCRResultsPanel::modeButton(OCRDisplayMode mode) const {
    return mode == OCRDisplayMode::blocks ? blocksButton_ : fullTextButton_;
}

std::vector<OCRResultRow*> OCRResultsPanel::rows() const {
    std::vector<OCRResultRow*> rows;
    for (int i = 0; i < rowList_->count(); ++i) {
        if (auto* row = qobject_cast<OCRResultRow*>(rowList_->itemAt(i)->widget())) {
            rows.push_back(row);
        }
    }
    return rows;
}

void OCRResultsPanel::syncResults() {
    const std::vector<OCRResultWithConfidence>& results = viewModel_.results();
    const bool empty = results.empty();
    emptyState_->setVisible(empty);
    resultsView_->setVisible(!empty);
    countBadge_->setVisible(!empty);
    countBadge_->setText(
        tr("%lld blocks").replace(QLatin1String("%lld"), QString::number(results.size())));
    copyAllButton_->setEnabled(!empty);
    clearButton_->setEnabled(!empty);
    fullText_->setText(joinedText(results));

    QHash<QUuid, QPointer<OCRResultRow>> kept;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const OCRResultWithConfidence& result = results[i];
        QPointer<OCRResultRow> row = rowsById_.take(result.id);
        const int index = static_cast<int>(i);
        if (row) {
            rowList_->removeWidget(row);
        } else {
            // Its place, selection and actions are set by syncSelection below.
            row = new OCRResultRow(result, index, false, {}, {});
        }
        rowList_->insertWidget(index, row);
        kept.insert(result.id, row);
    }
    for (const QPointer<OCRResultRow>& gone : std::as_const(rowsById_)) {
        delete gone.data();
    }
    rowsById_ = std::move(kept);
    syncSelection();
}

void OCRResultsPanel::syncSelection() {
    const std::vector<OCRRegion>& highlights = viewModel_.highlightedRegions();
    const std::vector<OCRResultRow*> all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool selected = i < highlights.size() && highlights[i].isSelected;
        const int index = static_cast<int>(i);
        // The actions act on whatever block stands at this place when they run.
        all[i]->setState(
            index, selected, [this, index] { viewModel_.copyResult(index); },
            [this, index] { viewModel_.selectRegion(index); });
    }
}

} // namespace lumadex
