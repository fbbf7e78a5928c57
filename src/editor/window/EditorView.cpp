#include "editor/window/EditorView.h"

#include "editor/annotation-editing/AnnotationKeyboardHandler.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/CanvasAreaView.h"
#include "editor/window/DelayClock.h"
#include "editor/window/DeliveryButtons.h"
#include "editor/window/EditorDropHandler.h"
#include "editor/window/NotificationHandler.h"
#include "editor/window/OCRResultsSheet.h"
#include "editor/window/ShortcutOverlayView.h"
#include "editor/window/ToastModifier.h"
#include "editor/window/TopToolbarView.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace lumadex {

namespace {

QFrame* divider(QFrame::Shape shape, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// A place beside the centre column: the part, with a divider on the side facing the centre.
QWidget* sidePlace(QWidget* part, bool dividerAfter, QWidget* parent) {
    auto* place = new QWidget(parent);
    auto* row = new QHBoxLayout(place);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (!dividerAfter) {
        row->addWidget(divider(QFrame::VLine, place));
    }
    row->addWidget(part);
    if (dividerAfter) {
        row->addWidget(divider(QFrame::VLine, place));
    }
    return place;
}

// Graphics views take every drag by default and refuse what their scene does not want, which
// would stop image files dropped on the canvas from reaching the window's drop handler.
void leaveFileDropsToTheWindow(QWidget& root) {
    for (QGraphicsView* view : root.findChildren<QGraphicsView*>()) {
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }
}

} // namespace

EditorView::EditorView(std::shared_ptr<EditorViewModel> viewModel, EditorViewParts parts,
                       EditorViewEnvironment environment, QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)), parts_(std::move(parts)),
      layout_(environment.layout ? *environment.layout : WindowLayoutManager::shared()),
      clock_(environment.clock ? *environment.clock : DelayClock::system()),
      copy_(environment.copy ? environment.copy : DeliveryOperations::of(*viewModel_).copy) {
    setObjectName(QStringLiteral("editor.root"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    toast_ = new ToastModifier(this, clock_);
    notificationHandler_ = new NotificationHandler(this);
    share_ = new SystemShare(
        environment.shareFolder.isEmpty() ? SystemShare::defaultFolder() : environment.shareFolder,
        environment.openUrl ? environment.openUrl
                            : SystemShare::UrlOpener(&QDesktopServices::openUrl),
        this);
    topToolbar_ = new TopToolbarView(*viewModel_,
                                     {.layout = layout_,
                                      .toast = *toast_,
                                      .clock = clock_,
                                      .share = *share_,
                                      .parts = parts_,
                                      .copy = environment.copy,
                                      .pin = environment.pin},
                                     this);
    canvasArea_ = new CanvasAreaView(*viewModel_, parts_, this);
    buildLayout();

    shortcutOverlay_ = new ShortcutOverlayView(
        viewModel_->shortcutHintManager(), [this] { viewModel_->setShortcutOverlayVisible(false); },
        this);
    connect(viewModel_.get(), &EditorViewModel::isShortcutOverlayVisibleChanged, this,
            &EditorView::showShortcutOverlay);
    showShortcutOverlay(viewModel_->isShortcutOverlayVisible());

    connectMessages();
    ocrResultsSheet_ = new OCRResultsSheet(viewModel_->ocrVM(), parts_.ocrResultsPanel, this);
    connect(&layout_, &WindowLayoutManager::currentModeChanged, this, &EditorView::applyLayoutMode);
    connect(&layout_, &WindowLayoutManager::shouldAutoCollapseThemePanelChanged, this,
            &EditorView::refreshPlaces);
    connect(viewModel_.get(), &EditorViewModel::isRightPanelExpandedChanged, this,
            &EditorView::refreshPlaces);
    BatchProcessorViewModel& batch = viewModel_->batchProcessorVM();
    connect(&batch, &BatchProcessorViewModel::isBatchModeChanged, this, &EditorView::refreshPlaces);
    loadSelectedBatchItems(*viewModel_, *this);
    leaveFileDropsToTheWindow(*this);
    if (parts_.batchSheets) {
        parts_.batchSheets(*viewModel_, *this);
    }
    applyLayoutMode();
}

EditorView::~EditorView() = default;

void EditorView::buildLayout() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    if (parts_.themePanel) {
        themePlace_ = sidePlace(parts_.themePanel(*viewModel_), true, this);
        row->addWidget(themePlace_);
    }
    if (parts_.batchQueue) {
        batchQueue_ = parts_.batchQueue(*viewModel_);
        batchQueuePlace_ = sidePlace(batchQueue_, true, this);
        row->addWidget(batchQueuePlace_);
    }

    auto* centre = new QVBoxLayout();
    centre->setSpacing(0);
    centre->addWidget(topToolbar_);
    centre->addWidget(divider(QFrame::HLine, this));
    if (parts_.batchToolbar) {
        batchToolbarPlace_ = new QWidget(this);
        auto* column = new QVBoxLayout(batchToolbarPlace_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(parts_.batchToolbar(*viewModel_));
        column->addWidget(divider(QFrame::HLine, batchToolbarPlace_));
        centre->addWidget(batchToolbarPlace_);
    }
    centre->addWidget(canvasArea_, 1);
    centre->addWidget(divider(QFrame::HLine, this));
    if (parts_.bottomToolbar) {
        centre->addWidget(parts_.bottomToolbar(*viewModel_));
    }
    row->addLayout(centre, 1);

    if (parts_.rightPanel) {
        rightPanel_ = parts_.rightPanel(*viewModel_);
        rightPanelPlace_ = sidePlace(rightPanel_, false, this);
        row->addWidget(rightPanelPlace_);
    }
    refreshPlaces();
}

void EditorView::refreshPlaces() {
    if (themePlace_ != nullptr) {
        themePlace_->setVisible(!layout_.shouldAutoCollapseThemePanel());
    }
    const bool batchMode = viewModel_->batchProcessorVM().isBatchMode();
    if (batchQueuePlace_ != nullptr) {
        batchQueuePlace_->setVisible(batchMode);
    }
    if (batchToolbarPlace_ != nullptr) {
        batchToolbarPlace_->setVisible(batchMode);
    }
    if (rightPanelPlace_ != nullptr) {
        rightPanelPlace_->setVisible(viewModel_->isRightPanelExpanded());
    }
}

int EditorView::minimumWidth(WindowLayoutMode mode) {
    switch (mode) {
    case WindowLayoutMode::compact:
        return 800;
    case WindowLayoutMode::standard:
        return 900;
    case WindowLayoutMode::large:
        return 960;
    }
    return 960;
}

void EditorView::applyLayoutMode() {
    const bool large = layout_.currentMode() == WindowLayoutMode::large;
    if (batchQueue_ != nullptr) {
        batchQueue_->setFixedWidth(large ? 200 : 160);
    }
    if (rightPanel_ != nullptr) {
        rightPanel_->setFixedWidth(large ? 280 : 240);
    }
    setMinimumSize(minimumWidth(layout_.currentMode()), minimumHeight);
}

void EditorView::connectMessages() {
    OCRViewModel& ocr = viewModel_->ocrVM();
    connect(&ocr, &OCRViewModel::isScanningChanged, this, [this] {
        if (viewModel_->ocrVM().isScanning()) {
            toast_->show(ToastType::info, tr("Scanning text..."), 3.0);
        }
    });
    // Each message is shown once, then cleared on the next turn, after this hook has returned.
    const auto showOnce = [this](ToastType type, double duration, auto read, auto clear) {
        return [this, type, duration, read, clear] {
            const std::optional<QString> message = read();
            if (!message) {
                return;
            }
            toast_->show(type, *message, duration);
            QMetaObject::invokeMethod(this, clear, Qt::QueuedConnection);
        };
    };
    OCRViewModel* ocrModel = &ocr;
    connect(&ocr, &OCRViewModel::successMessageChanged, this,
            showOnce(
                ToastType::success, 2.0, [ocrModel] { return ocrModel->successMessage(); },
                [ocrModel] { ocrModel->setSuccessMessage(std::nullopt); }));
    connect(&ocr, &OCRViewModel::errorMessageChanged, this,
            showOnce(
                ToastType::error, 4.0, [ocrModel] { return ocrModel->errorMessage(); },
                [ocrModel] { ocrModel->setErrorMessage(std::nullopt); }));
    // The view model's own messages (a redaction count, a failed pin) are shown the same way.
    EditorViewModel* model = viewModel_.get();
    connect(model, &EditorViewModel::toastMessageChanged, this,
            showOnce(
                ToastType::success, 2.0, [model] { return model->toastMessage(); },
                [model] { model->setToastMessage(std::nullopt); }));
    connect(model, &EditorViewModel::errorMessageChanged, this,
            showOnce(
                ToastType::error, 4.0, [model] { return model->errorMessage(); },
                [model] { model->setErrorMessage(std::nullopt); }));
}

void EditorView::showShortcutOverlay(bool visible) {
    if (visible) {
        shortcutOverlay_->present();
    } else {
        shortcutOverlay_->dismiss();
    }
}

void EditorView::performCopy() {
    if (!isViewActive_ || viewModel_->screenshot().isNull()) {
        return;
    }
    const int task = ++copyTask_;
    copy_().then(this, [this, task](const ExportResult& result) {
        if (task != copyTask_) {
            return; // a newer copy, or the view left the screen
        }
        if (result) {
            toast_->show(ToastType::success, tr("Copied to clipboard"), 2.0);
        } else {
            toast_->show(ToastType::error, tr("Copy failed: %1").arg(result.error().message()),
                         4.0);
        }
    });
}

void EditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    isViewActive_ = true;
    notificationHandler_->setup(
        viewModel_, [this] { return isViewActive_; }, [this] { performCopy(); });
    if (keyboardHandler_ == nullptr) {
        keyboardHandler_ = new AnnotationKeyboardHandler(this);
    }
    // The window's native handle exists once the window is shown.
    if (QWindow* handle = window()->windowHandle()) {
        keyboardHandler_->startMonitoring(handle, viewModel_);
    }
}

void EditorView::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        isViewActive_ = false;
        notificationHandler_->teardown();
        if (keyboardHandler_ != nullptr) {
            keyboardHandler_->stopMonitoring();
        }
        ++copyTask_;
    }
    QWidget::hideEvent(event);
}

void EditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shortcutOverlay_->setGeometry(rect());
}

} // namespace lumadex
