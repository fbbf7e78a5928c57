#include "batch/BatchToolbarView.h"

#include "batch/BatchProcessorViewModel.h"
#include "batch/BatchViewStyle.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace lumadex {

namespace {

QStringList chooseImagesWithDialog(QWidget* parent) {
    return QFileDialog::getOpenFileNames(
        parent, BatchToolbarView::tr("Select images to add to batch queue"), {},
        BatchProcessorViewModel::addImagesNameFilters().join(QStringLiteral(";;")));
}

QFrame* shortDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(20);
    return line;
}

QToolButton* iconButton(const QString& symbol, const QString& help, QWidget* parent) {
    QToolButton* button = batchStyle::symbolButton(symbol, help, parent);
    button->setMinimumSize(28, 28);
    return button;
}

QToolButton* arrowButton(const QString& symbol, const QString& help, QWidget* parent) {
    QToolButton* button = batchStyle::symbolButton(symbol, help, parent);
    button->setAutoRaise(true);
    return button;
}

} // namespace

BatchToolbarView::BatchToolbarView(BatchProcessorViewModel& viewModel, BatchToolbarActions actions,
                                   QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("batch.toolbar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);

    addFiles_ = iconButton(QStringLiteral("plus.rectangle.on.folder"), tr("Add Files"), this);
    connect(addFiles_, &QToolButton::clicked, this, &BatchToolbarView::presentAddImagesPanel);
    row->addWidget(addFiles_);
    row->addWidget(shortDivider(this));

    auto* navigation = new QHBoxLayout();
    navigation->setSpacing(4);
    previous_ = arrowButton(QStringLiteral("chevron.left"), tr("Previous image (←)"), this);
    connect(previous_, &QToolButton::clicked, &viewModel_,
            &BatchProcessorViewModel::selectPrevious);
    navigation->addWidget(previous_);
    position_ = batchStyle::secondaryLabel({}, this);
    position_->setObjectName(QStringLiteral("batch.toolbar.position"));
    position_->setMinimumWidth(40);
    position_->setAlignment(Qt::AlignCenter);
    navigation->addWidget(position_);
    next_ = arrowButton(QStringLiteral("chevron.right"), tr("Next image (→)"), this);
    connect(next_, &QToolButton::clicked, &viewModel_, &BatchProcessorViewModel::selectNext);
    navigation->addWidget(next_);
    row->addLayout(navigation);
    row->addWidget(shortDivider(this));

    applyToAll_ = iconButton(QStringLiteral("paintbrush"), tr("Apply to All"), this);
    connect(applyToAll_, &QToolButton::clicked, this, [this] {
        if (actions_.onApplyToAll) {
            actions_.onApplyToAll();
        }
    });
    row->addWidget(applyToAll_);

    scanArea_ = new QStackedWidget(this);
    scanAll_ = iconButton(QStringLiteral("doc.text.magnifyingglass"), tr("Scan All"), scanArea_);
    connect(scanAll_, &QToolButton::clicked, this, [this] {
        if (actions_.onScanAll) {
            actions_.onScanAll();
        }
    });
    scanArea_->addWidget(scanAll_);
    scanProgress_ = batchStyle::secondaryLabel({}, scanArea_);
    scanArea_->addWidget(scanProgress_);
    scanArea_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(scanArea_);
    row->addStretch(1);

    exportArea_ = new QStackedWidget(this);
    // The button keeps its own size at the trailing edge of the area.
    auto* buttonArea = new QWidget(exportArea_);
    auto* buttonRow = new QHBoxLayout(buttonArea);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    exportAll_ =
        iconButton(QStringLiteral("square.and.arrow.up.on.square"), tr("Export All"), buttonArea);
    connect(exportAll_, &QToolButton::clicked, this, [this] {
        if (actions_.onExportAll) {
            actions_.onExportAll();
        }
    });
    buttonRow->addWidget(exportAll_);
    exportArea_->addWidget(buttonArea);
    auto* progressArea = new QWidget(exportArea_);
    auto* progressRow = new QHBoxLayout(progressArea);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(8);
    exportProgress_ = new QProgressBar(progressArea);
    exportProgress_->setObjectName(QStringLiteral("batch.toolbar.exportProgress"));
    exportProgress_->setMaximumWidth(140);
    progressRow->addWidget(exportProgress_);
    cancel_ = new QPushButton(tr("Cancel"), progressArea);
    cancel_->setObjectName(QStringLiteral("batch.toolbar.cancel"));
    connect(cancel_, &QPushButton::clicked, &viewModel_, &BatchProcessorViewModel::cancelExport);
    progressRow->addWidget(cancel_);
    exportArea_->addWidget(progressArea);
    exportArea_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(exportArea_);

    const auto update = [this] { refresh(); };
    connect(&viewModel_, &BatchProcessorViewModel::itemsChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::selectedIndexChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::isExportingChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::exportProgressChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::isPerformingOCRChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::ocrProgressChanged, this, update);
    refresh();
}

bool BatchToolbarView::isShowingExportProgress() const {
    return exportArea_->currentIndex() == 1;
}

void BatchToolbarView::presentAddImagesPanel() {
    const QStringList files =
        actions_.chooseFiles ? actions_.chooseFiles(window()) : chooseImagesWithDialog(window());
    if (!files.isEmpty()) {
        viewModel_.addImages(files);
    }
}

void BatchToolbarView::refresh() {
    const bool empty = viewModel_.items().empty();
    const bool exporting = viewModel_.isExporting();
    const bool scanning = viewModel_.isPerformingOCR();
    addFiles_->setEnabled(!exporting);
    previous_->setEnabled(viewModel_.canSelectPrevious() && !exporting);
    next_->setEnabled(viewModel_.canSelectNext() && !exporting);
    position_->setVisible(!empty);
    position_->setText(
        tr("%1/%2").arg(viewModel_.selectedIndex() + 1).arg(viewModel_.items().size()));
    applyToAll_->setEnabled(!empty && !exporting && !scanning);
    scanAll_->setEnabled(!empty && !exporting);
    scanArea_->setCurrentIndex(scanning ? 1 : 0);
    const BatchProgress ocr = viewModel_.ocrProgress();
    scanProgress_->setText(tr("%1/%2").arg(ocr.current).arg(ocr.total));
    exportAll_->setEnabled(!empty);
    exportArea_->setCurrentIndex(exporting ? 1 : 0);
    const BatchProgress progress = viewModel_.exportProgress();
    exportProgress_->setRange(0, std::max(progress.total, 1));
    exportProgress_->setValue(std::clamp(progress.current, 0, std::max(progress.total, 1)));
    exportProgress_->setFormat(tr("%1 / %2").arg(progress.current).arg(progress.total));
    exportProgress_->setTextVisible(true);
}

} // namespace lumadex
