#include "batch/BatchExportOptionsView.h"

#include "batch/BatchFileNames.h"
#include "batch/BatchProcessorViewModel.h"
#include "batch/BatchViewStyle.h"
#include "platform/SymbolIcon.h"
#include "render/ExportError.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int sheetWidth = 400;
const QString defaultPattern = QStringLiteral("{original}_{index}");
const char* const placeholders[] = {"{index}", "{date}", "{original}"};

std::optional<QString> chooseWithDialog(QWidget* parent, const std::optional<QString>& start) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, BatchExportOptionsView::tr("Choose export directory"), start.value_or(QString()));
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

QVBoxLayout* group(const QString& title, QVBoxLayout* form, QWidget* parent) {
    auto* column = new QVBoxLayout();
    column->setSpacing(8);
    column->addWidget(batchStyle::secondaryLabel(title, parent));
    form->addLayout(column);
    return column;
}

QFont monospaced(int pointSize = 0) {
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    return font;
}

} // namespace

BatchExportOptionsView::BatchExportOptionsView(BatchProcessorViewModel& viewModel,
                                               ExportFormat defaultFormat,
                                               BatchFolderChooser chooseFolder, QWidget* parent)
    : QDialog(parent), viewModel_(viewModel),
      chooseFolder_(chooseFolder ? std::move(chooseFolder) : BatchFolderChooser(chooseWithDialog)),
      selectedFormat_(defaultFormat) {
    setObjectName(QStringLiteral("batchExport.sheet"));
    setWindowTitle(tr("Batch Export Options"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    body_ = new QStackedWidget(this);
    body_->addWidget(buildForm());
    body_->addWidget(buildProgressPanel());
    column->addWidget(body_);

    const auto update = [this] { refresh(); };
    connect(&viewModel_, &BatchProcessorViewModel::itemsChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::isExportingChanged, this, update);
    connect(&viewModel_, &BatchProcessorViewModel::exportProgressChanged, this, update);
    // On appearance the folder is the last one used, also when there is none.
    selectedDirectory_ = viewModel_.lastExportDirectory();
    refresh();
}

QWidget* BatchExportOptionsView::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    QLabel* title = batchStyle::headline(tr("Batch Export Options"), header);
    row->addWidget(title);
    row->addStretch();
    count_ = batchStyle::secondaryLabel({}, header);
    count_->setObjectName(QStringLiteral("batchExport.count"));
    row->addWidget(count_);
    QToolButton* close = batchStyle::closeButton(header);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return header;
}

QWidget* BatchExportOptionsView::buildForm() {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setSpacing(20);

    QVBoxLayout* folder = group(tr("Export Directory"), column, form);
    auto* box = new QFrame(form);
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::AlternateBase);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(12, 12, 12, 12);
    directoryName_ = new QLabel(box);
    directoryName_->setObjectName(QStringLiteral("batchExport.directory"));
    directoryName_->setTextFormat(Qt::PlainText);
    directoryName_->setFont(monospaced());
    directoryName_->setMinimumWidth(1);
    boxRow->addWidget(directoryName_, 1);
    auto* choose = new QPushButton(tr("Choose..."), box);
    choose->setObjectName(QStringLiteral("batchExport.choose"));
    connect(choose, &QPushButton::clicked, this, &BatchExportOptionsView::chooseFolder);
    boxRow->addWidget(choose);
    folder->addWidget(box);

    QVBoxLayout* names = group(tr("Filename Template"), column, form);
    pattern_ = new QLineEdit(defaultPattern, form);
    pattern_->setObjectName(QStringLiteral("batchExport.template"));
    pattern_->setPlaceholderText(tr("Filename pattern"));
    connect(pattern_, &QLineEdit::textChanged, this, [this] { refresh(); });
    names->addWidget(pattern_);
    auto* placeholderRow = new QHBoxLayout();
    placeholderRow->setSpacing(8);
    for (const char* placeholder : placeholders) {
        auto* button = new QPushButton(QString::fromLatin1(placeholder), form);
        button->setObjectName(QStringLiteral("batchExport.placeholder.") +
                              QString::fromLatin1(placeholder));
        button->setFont(monospaced(9));
        connect(button, &QPushButton::clicked, this, [this, placeholder] {
            setNamingPattern(namingPattern() + QString::fromLatin1(placeholder));
        });
        placeholderRow->addWidget(button);
    }
    placeholderRow->addStretch();
    names->addLayout(placeholderRow);
    previewRow_ = new QWidget(form);
    auto* previewLayout = new QHBoxLayout(previewRow_);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(batchStyle::secondaryLabel(tr("Preview:"), previewRow_));
    preview_ = new QLabel(previewRow_);
    preview_->setObjectName(QStringLiteral("batchExport.preview"));
    preview_->setTextFormat(Qt::PlainText);
    preview_->setFont(monospaced(10));
    previewLayout->addWidget(preview_, 1);
    names->addWidget(previewRow_);

    QVBoxLayout* format = group(tr("Format"), column, form);
    auto* segments = new QHBoxLayout();
    segments->setSpacing(0);
    formats_ = new QButtonGroup(this);
    for (const ExportFormat segment : formatSegments) {
        auto* button = new QPushButton(displayName(segment), form);
        button->setObjectName(QStringLiteral("batchExport.format.") + fileExtension(segment));
        button->setCheckable(true);
        formats_->addButton(button, static_cast<int>(segment));
        segments->addWidget(button);
    }
    connect(formats_, &QButtonGroup::idClicked, this,
            [this](int id) { setSelectedFormat(static_cast<ExportFormat>(id)); });
    format->addLayout(segments);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    auto* cancel = new QPushButton(tr("Cancel"), form);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();
    exportButton_ = new QPushButton(tr("Export All"), form);
    exportButton_->setObjectName(QStringLiteral("batchExport.exportAll"));
    exportButton_->setIcon(symbolIcon(QStringLiteral("square.and.arrow.up.on.square")));
    connect(exportButton_, &QPushButton::clicked, this, &BatchExportOptionsView::startExport);
    buttons->addWidget(exportButton_);
    column->addLayout(buttons);
    return form;
}

QWidget* BatchExportOptionsView::buildProgressPanel() {
    auto* panel = new QWidget(this);
    panel->setFixedHeight(150);
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(16);
    progressBar_ = new QProgressBar(panel);
    progressBar_->setTextVisible(false);
    column->addWidget(progressBar_);
    auto* row = new QHBoxLayout();
    QLabel* exporting = batchStyle::headline(tr("Exporting..."), panel);
    row->addWidget(exporting);
    row->addStretch();
    progressCount_ = batchStyle::secondaryLabel({}, panel);
    progressCount_->setObjectName(QStringLiteral("batchExport.progress"));
    progressCount_->setFont(monospaced());
    row->addWidget(progressCount_);
    column->addLayout(row);
    currentName_ = batchStyle::secondaryLabel({}, panel);
    currentName_->setObjectName(QStringLiteral("batchExport.currentName"));
    column->addWidget(currentName_);
    auto* cancel = new QPushButton(tr("Cancel Export"), panel);
    cancel->setObjectName(QStringLiteral("batchExport.cancelExport"));
    connect(cancel, &QPushButton::clicked, &viewModel_, &BatchProcessorViewModel::cancelExport);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    return panel;
}

void BatchExportOptionsView::setSelectedDirectory(std::optional<QString> directory) {
    selectedDirectory_ = std::move(directory);
    refresh();
}

void BatchExportOptionsView::setSelectedFormat(ExportFormat format) {
    selectedFormat_ = format;
    refresh();
}

QString BatchExportOptionsView::namingPattern() const {
    return pattern_->text();
}

void BatchExportOptionsView::setNamingPattern(const QString& pattern) {
    pattern_->setText(pattern);
}

QString BatchExportOptionsView::previewFileName() const {
    return generateBatchFilename(0, QStringLiteral("screenshot"), QDateTime::currentDateTime(),
                                 namingPattern()) +
           u'.' + fileExtension(selectedFormat_);
}

bool BatchExportOptionsView::canExport() const {
    return selectedDirectory_ && !namingPattern().isEmpty() && !viewModel_.items().empty() &&
           !viewModel_.isExporting();
}

void BatchExportOptionsView::chooseFolder() {
    if (std::optional<QString> folder = chooseFolder_(this, selectedDirectory_)) {
        setSelectedDirectory(std::move(folder));
    }
}

void BatchExportOptionsView::startExport() {
    if (!canExport()) {
        return;
    }
    viewModel_.exportAll(*selectedDirectory_, selectedFormat_, namingPattern()).then(this, [this] {
        if (!viewModel_.isExporting()) {
            accept();
        }
    });
}

void BatchExportOptionsView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Return starts the export, Ctrl+Escape cancels.
    if (batchStyle::isCtrlReturn(*event)) {
        startExport();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers().testFlag(Qt::ControlModifier)) {
        reject();
        return;
    }
    // Return alone does not export and Escape alone does not cancel: Ctrl goes with both.
    const bool plainReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plainEscape =
        event->key() == Qt::Key_Escape && !event->modifiers().testFlag(Qt::ControlModifier);
    if (plainReturn || plainEscape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BatchExportOptionsView::done(int result) {
    viewModel_.setShowExportOptions(false);
    QDialog::done(result);
}

void BatchExportOptionsView::refresh() {
    const auto count = static_cast<qsizetype>(viewModel_.items().size());
    count_->setText(tr("%1 images").arg(count));
    if (selectedDirectory_) {
        const QString name = QFileInfo(*selectedDirectory_).fileName();
        directoryName_->setText(directoryName_->fontMetrics().elidedText(
            name.isEmpty() ? *selectedDirectory_ : name, Qt::ElideMiddle, 220));
        directoryName_->setToolTip(*selectedDirectory_);
    } else {
        directoryName_->setText(tr("No directory selected"));
        directoryName_->setToolTip({});
    }
    previewRow_->setVisible(!namingPattern().isEmpty());
    preview_->setText(previewFileName());
    formats_->button(static_cast<int>(selectedFormat_))->setChecked(true);
    exportButton_->setEnabled(canExport());

    body_->setCurrentIndex(viewModel_.isExporting() ? 1 : 0);
    const BatchProgress progress = viewModel_.exportProgress();
    progressBar_->setRange(0, std::max(progress.total, 1));
    progressBar_->setValue(std::clamp(progress.current, 0, std::max(progress.total, 1)));
    progressCount_->setText(tr("%1 / %2").arg(progress.current).arg(progress.total));
    const int current = progress.current - 1;
    const bool named = current >= 0 && current < count;
    currentName_->setVisible(named);
    if (named) {
        currentName_->setText(viewModel_.items()[static_cast<std::size_t>(current)].baseName());
    }
}

} // namespace lumadex
