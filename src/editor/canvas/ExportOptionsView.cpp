#include "editor/canvas/ExportOptionsView.h"

#include "editor/canvas/ExportEstimate.h"
#include "editor/core/EditorViewModel.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/FileRevealService.h"
#include "platform/SymbolIcon.h"
#include "render/ExportError.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int kSheetWidth = 360;
constexpr int kSavePanelDelayMs = 100;
constexpr int kResultHeight = 200;

QString nameFilter(ExportFormat format) {
    switch (format) {
    case ExportFormat::png:
        return QStringLiteral("PNG (*.png)");
    case ExportFormat::jpeg:
        return QStringLiteral("JPEG (*.jpeg *.jpg)");
    case ExportFormat::webp:
        return QStringLiteral("WebP (*.webp)");
    }
    return {};
}

std::optional<QString> runSaveDialog(QWidget* window, const SaveDialogRequest& request) {
    QFileDialog dialog(window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(request.directory);
    dialog.setNameFilter(request.nameFilter);
    dialog.setDefaultSuffix(request.extension);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void revealInFileManager(const QString& path) {
    // One service for the program: a reveal's fallback may answer after the sheet is gone.
    static FileRevealService* service = new FileRevealService(qApp);
    service->reveal(path);
}

QPushButton* sheetButton(const QString& text, QWidget* parent, bool prominent = false) {
    auto* button = new QPushButton(text, parent);
    // Plain Return is nobody's: Ctrl+Return exports.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (prominent) {
        button->setStyleSheet(QStringLiteral(
            "QPushButton { background: palette(highlight); color: palette(highlighted-text);"
            " border-radius: 5px; padding: 4px 12px; }"));
    }
    return button;
}

QLabel* symbolLabel(const QString& symbol, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(symbolPixmap(symbol, 48, color, label->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* textLabel(const QString& text, QWidget* parent, bool headline) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    if (headline) {
        font.setBold(true);
    } else {
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    label->setFont(font);
    return label;
}

// A centred column of a fixed height, the frame of the three result layouts.
QVBoxLayout* resultColumn(QWidget* page) {
    page->setFixedHeight(kResultHeight);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignCenter);
    return column;
}

struct ResultHeading {
    QString symbol;
    QColor color;
    QString headline;
};

struct ResultButton {
    QString text;
    QString objectName;
};

// The success and failure layouts: a large symbol, the headline, a detail line, and a standard
// and a prominent button.
struct ResultPage {
    QWidget* page;
    QLabel* detail;
    QPushButton* secondary;
    QPushButton* primary;
};

ResultPage resultPage(QWidget* parent, const ResultHeading& heading, const ResultButton& secondary,
                      const ResultButton& primary) {
    auto* page = new QWidget(parent);
    QVBoxLayout* column = resultColumn(page);
    column->addWidget(symbolLabel(heading.symbol, heading.color, page));
    column->addWidget(textLabel(heading.headline, page, true));
    ResultPage result{page, textLabel({}, page, false), sheetButton(secondary.text, page),
                      sheetButton(primary.text, page, true)};
    result.secondary->setObjectName(secondary.objectName);
    result.primary->setObjectName(primary.objectName);
    column->addWidget(result.detail);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(result.secondary);
    row->addWidget(result.primary);
    column->addLayout(row);
    return result;
}

} // namespace

ExportOptionsView::ExportOptionsView(EditorViewModel& editor, QWidget* window,
                                     ExportSheetServices services, ExportOutcome outcome)
    : QDialog(window), editor_(editor), window_(window), services_(std::move(services)),
      outcome_(std::move(outcome)),
      selectedFormat_(services_.settings->loadSettings().defaultExportFormat) {
    if (!services_.chooseFile) {
        services_.chooseFile = runSaveDialog;
    }
    if (!services_.reveal) {
        services_.reveal = revealInFileManager;
    }
    setObjectName(QStringLiteral("editor.exportOptions"));
    setWindowTitle(tr("Export Options"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(kSheetWidth);

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildForm());
    pages_->addWidget(buildExporting());
    pages_->addWidget(buildSuccess());
    pages_->addWidget(buildFailure());

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(buildHeader());
    stack->addWidget(divider);
    stack->addWidget(pages_);

    connect(&editor_, &EditorViewModel::screenshotChanged, this, &ExportOptionsView::refreshInfo);
    connect(&editor_, &EditorViewModel::canvasStateChanged, this, &ExportOptionsView::refreshInfo);
    setSelectedFormat(selectedFormat_);
    setExportState(ExportState::idle());
}

ExportOptionsView::~ExportOptionsView() = default;

ExportOptionsView* ExportOptionsView::present(EditorViewModel& editor, QWidget* window,
                                              ExportSheetServices services, ExportOutcome outcome) {
    auto* sheet = new ExportOptionsView(editor, window, std::move(services), std::move(outcome));
    connect(sheet, &QDialog::finished, sheet, [sheet] { sheet->finishIfDone(); });
    connect(sheet, &ExportOptionsView::exportFinished, sheet, [sheet] { sheet->finishIfDone(); });
    sheet->deletesWhenDone_ = true;
    sheet->show();
    return sheet;
}

QWidget* ExportOptionsView::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    auto* title = new QLabel(tr("Export Options"), header);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("editor.exportOptions.close"));
    close->setAutoRaise(true);
    close->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"),
                              {palette().color(QPalette::PlaceholderText)}));
    close->setToolTip(tr("Close"));
    connect(close, &QToolButton::clicked, this, &ExportOptionsView::closeSheet);
    row->addWidget(title);
    row->addStretch();
    row->addWidget(close);
    return header;
}

QWidget* ExportOptionsView::buildForm() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(20);

    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    formats_ = new QButtonGroup(page);
    formats_->setExclusive(true);
    for (ExportFormat format : allExportFormats) {
        auto* segment = new QToolButton(page);
        segment->setObjectName(QStringLiteral("editor.exportOptions.format.") +
                               fileExtension(format));
        segment->setText(displayName(format));
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        formats_->addButton(segment, static_cast<int>(format));
        segments->addWidget(segment);
    }
    connect(formats_, &QButtonGroup::idClicked, this,
            [this](int id) { setSelectedFormat(static_cast<ExportFormat>(id)); });

    auto* info = new QFrame(page);
    info->setAutoFillBackground(true);
    info->setBackgroundRole(QPalette::Base);
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(12, 12, 12, 12);
    pixelSize_ = new QLabel(info);
    pixelSize_->setObjectName(QStringLiteral("editor.exportOptions.pixelSize"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    pixelSize_->setFont(mono);
    estimate_ = textLabel({}, info, false);
    estimate_->setObjectName(QStringLiteral("editor.exportOptions.estimate"));
    infoRow->addWidget(pixelSize_);
    infoRow->addStretch();
    infoRow->addWidget(estimate_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = sheetButton(tr("Cancel"), page);
    cancel->setObjectName(QStringLiteral("editor.exportOptions.cancel"));
    auto* exportButton = sheetButton(tr("Export"), page, true);
    exportButton->setObjectName(QStringLiteral("editor.exportOptions.export"));
    exportButton->setIcon(symbolIcon(QStringLiteral("square.and.arrow.up")));
    connect(cancel, &QPushButton::clicked, this, &ExportOptionsView::closeSheet);
    connect(exportButton, &QPushButton::clicked, this, &ExportOptionsView::startExport);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(exportButton);

    column->addLayout(segments);
    column->addWidget(info);
    column->addLayout(buttons);
    return page;
}

QWidget* ExportOptionsView::buildExporting() {
    auto* page = new QWidget(this);
    QVBoxLayout* column = resultColumn(page);
    auto* progress = new QProgressBar(page);
    progress->setRange(0, 0);
    column->addWidget(progress);
    column->addWidget(textLabel(tr("Exporting image..."), page, true));
    column->addWidget(textLabel(tr("Please wait"), page, false));
    return page;
}

QWidget* ExportOptionsView::buildSuccess() {
    const ResultPage result = resultPage(
        this, {QStringLiteral("checkmark.circle.fill"), Qt::darkGreen, tr("Export Successful!")},
        {tr("Show in Folder"), QStringLiteral("editor.exportOptions.showInFolder")},
        {tr("Done"), QStringLiteral("editor.exportOptions.done")});
    fileName_ = result.detail;
    connect(result.secondary, &QPushButton::clicked, this,
            [this] { services_.reveal(exportState_.filePath); });
    connect(result.primary, &QPushButton::clicked, this, &ExportOptionsView::closeSheet);
    return result.page;
}

QWidget* ExportOptionsView::buildFailure() {
    const ResultPage result =
        resultPage(this, {QStringLiteral("xmark.circle.fill"), Qt::red, tr("Export Failed")},
                   {tr("Retry"), QStringLiteral("editor.exportOptions.retry")},
                   {tr("Close"), QStringLiteral("editor.exportOptions.closeResult")});
    failureMessage_ = result.detail;
    failureMessage_->setObjectName(QStringLiteral("editor.exportOptions.failureMessage"));
    failureMessage_->setWordWrap(true);
    connect(result.secondary, &QPushButton::clicked, this,
            [this] { setExportState(ExportState::idle()); });
    connect(result.primary, &QPushButton::clicked, this, &ExportOptionsView::closeSheet);
    return result.page;
}

void ExportOptionsView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::ControlModifier) {
        if (exportState_.state == ExportState::Case::idle) {
            startExport();
        }
        return;
    }
    // Escape cancels; plain Return is nobody's.
    QDialog::keyPressEvent(event);
}

void ExportOptionsView::setSelectedFormat(ExportFormat format) {
    selectedFormat_ = format;
    formats_->button(static_cast<int>(format))->setChecked(true);
    refreshInfo();
}

void ExportOptionsView::setExportState(ExportState state) {
    exportState_ = std::move(state);
    switch (exportState_.state) {
    case ExportState::Case::idle:
        pages_->setCurrentIndex(0);
        break;
    case ExportState::Case::exporting:
        pages_->setCurrentIndex(1);
        break;
    case ExportState::Case::success:
        fileName_->setText(fontMetrics().elidedText(QFileInfo(exportState_.filePath).fileName(),
                                                    Qt::ElideMiddle, kSheetWidth - 40));
        pages_->setCurrentIndex(2);
        break;
    case ExportState::Case::failure:
        failureMessage_->setText(exportState_.message);
        pages_->setCurrentIndex(3);
        break;
    }
}

QString ExportOptionsView::pixelSizeText() const {
    const double density = exportPixelDensity(editor_.screenshot());
    return exportPixelSizeText(exportPixelSize(editor_.canvasState().canvasSize, density));
}

QString ExportOptionsView::estimatedFileSize() const {
    const double density = exportPixelDensity(editor_.screenshot());
    return formattedFileSize(
        estimatedExportBytes(editor_.canvasState().canvasSize, density, selectedFormat_));
}

void ExportOptionsView::refreshInfo() {
    pixelSize_->setText(pixelSizeText());
    estimate_->setText(estimatedFileSize());
}

void ExportOptionsView::startExport() {
    savePanelPending_ = true;
    closeSheet();
    QTimer::singleShot(kSavePanelDelayMs, this, &ExportOptionsView::showSavePanel);
}

void ExportOptionsView::showSavePanel() {
    savePanelPending_ = false;
    if (window_.isNull()) {
        finishIfDone();
        return;
    }
    const AppSettings settings = services_.settings->loadSettings();
    const QString extension = fileExtension(selectedFormat_);
    SaveDialogRequest request{
        settings.defaultSavePath,
        settings.uniqueFileName(settings.defaultSavePath, extension, QDateTime::currentDateTime()) +
            QLatin1Char('.') + extension,
        nameFilter(selectedFormat_), extension};
    performExport(services_.chooseFile(window_, request));
}

void ExportOptionsView::performExport(const std::optional<QString>& path) {
    if (!path || path->isEmpty()) {
        finishIfDone();
        return;
    }
    const QString file = *path;
    exportRunning_ = true;
    setExportState(ExportState::exporting());
    editor_.exportImage(selectedFormat_, file).then(this, [this, file](const ExportResult& result) {
        exportRunning_ = false;
        if (result) {
            setExportState(ExportState::success(file));
            services_.reveal(file);
        } else {
            setExportState(ExportState::failure(result.error().message()));
        }
        if (outcome_) {
            outcome_(exportState_);
        }
        emit exportFinished();
    });
}

void ExportOptionsView::closeSheet() {
    if (isVisible()) {
        done(QDialog::Rejected);
    }
}

void ExportOptionsView::finishIfDone() {
    if (deletesWhenDone_ && !isVisible() && !exportRunning_ && !savePanelPending_) {
        deleteLater();
    }
}

} // namespace lumadex
