#include "app/EditorWindowCoordinator.h"

#include "app/AppSettingsService.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/SharedScreenshotHistory.h"
#include "batch/BatchQueueView.h"
#include "batch/BatchSheetPresenter.h"
#include "batch/BatchToolbarView.h"
#include "editor/annotation-toolbar/FloatingAnnotationPanel.h"
#include "editor/canvas/CanvasContainerView.h"
#include "editor/canvas/ExportOptionsView.h"
#include "editor/canvas/ZoomPercentageControl.h"
#include "editor/colors/FloatingColorPickerPanel.h"
#include "editor/core/EditorViewModel.h"
#include "editor/frames-themes/WindowFrameRenderer.h"
#include "editor/window/EditorDropHandler.h"
#include "editor/window/EditorView.h"
#include "editor/window/FramesThemesContent.h"
#include "editor/window/ResponsiveBottomToolbarView.h"
#include "editor/window/RightPanelView.h"
#include "history/PinnedScreenshotCoordinator.h"
#include "history/ScreenshotHistoryService.h"
#include "model/ScreenshotHistoryRecord.h"
#include "ocr/OCRResultsPanelChoice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace lumadex {

EditorWindow::EditorWindow(std::function<void()> onClose) : CoordinatedWindow(std::move(onClose)) {
    setObjectName(QStringLiteral("editorWindow"));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!reportClose()) {
        event->accept();
        return;
    }
    // The owner tears the window down at its own pace; until then it only hides.
    hide();
    event->ignore();
}

EditorWindowCoordinator::EditorWindowCoordinator(PolicySwitch policySwitch, QObject* parent,
                                                 ScreenshotHistoryServiceProtocol* history)
    : QObject(parent), policySwitch_(std::move(policySwitch)), history_(history) {}

EditorWindowCoordinator::~EditorWindowCoordinator() {
    // The shared coordinator goes with the application object, whose widget machinery is gone
    // by then: a window still open at exit is left to the ending process.
    if (editorWindow_ && QCoreApplication::instance() != nullptr) {
        editorWindow_->invalidate();
        delete editorWindow_.data();
    }
}

EditorWindowCoordinator& EditorWindowCoordinator::shared() {
    static auto* coordinator = new EditorWindowCoordinator(
        setActivationPolicy, QCoreApplication::instance(), &sharedScreenshotHistory());
    return *coordinator;
}

void EditorWindowCoordinator::setIsEditorOpen(bool open) {
    isEditorOpen_ = open;
    emit isEditorOpenChanged(open);
}

void EditorWindowCoordinator::openEditor(const CapturedImage& capture) {
    closeEditor(false);
    EditorServices services;
    services.history = history_;
    services.appSettings = &AppSettingsService::shared();
    services.pinScreenshot = [](const QImage& image) {
        PinnedScreenshotCoordinator::shared().pinScreenshot(image, true);
    };
    show(EditorViewModel::fromCapture(capture.image.scaledImage().copy(), capture.captureRect,
                                      capture.captureDate, std::move(services)));
}

void EditorWindowCoordinator::reopenHistoryItem(const QImage& original,
                                                const ScreenshotHistoryRecord& record) {
    EditorServices services;
    services.history = history_;
    services.appSettings = &AppSettingsService::shared();
    auto viewModel = EditorViewModel::fromCapture(
        original, record.captureRect, record.captureDate.toDateTime(), std::move(services));
    // Before the queued load runs, so that it keeps the stored canvas and style.
    viewModel->restoreHistoryItem(record.id, record.editState());
    openEditorWithViewModel(std::move(viewModel));
}

void EditorWindowCoordinator::openEditorWithViewModel(std::shared_ptr<EditorViewModel> viewModel) {
    closeEditor(false);
    show(std::move(viewModel));
}

void EditorWindowCoordinator::show(std::shared_ptr<EditorViewModel> viewModel) {
    currentEditorViewModel_ = viewModel;
    QPointer<EditorWindowCoordinator> self(this);
    auto* window = new EditorWindow([self] {
        if (self) {
            self->handleWindowClose();
        }
    });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(tr("Lumadex Editor"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(createApplicationMenuBar(applicationMenuCommands_, window));
    // Image files dropped anywhere on the window join the editor's batch queue.
    new EditorDropHandler(*viewModel, *window);
    auto* view = new EditorView(viewModel, editorViewParts(viewModel));
    layout->addWidget(view);
    // The larger of the window's own minimum and the one of the editor's layout mode.
    window->setMinimumSize(minimumWindowSize.expandedTo(view->minimumSize()));
    window->resize(defaultWindowSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), defaultWindowSize);
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    editorWindow_ = window;
    policySwitch_(ActivationPolicy::regular);
    window->show();
    activateApplication();
    setIsEditorOpen(true);
}

EditorViewParts
EditorWindowCoordinator::editorViewParts(const std::shared_ptr<EditorViewModel>& viewModel) {
    EditorViewParts parts;
    std::weak_ptr<EditorViewModel> weakViewModel = viewModel;
    parts.canvas = [weakViewModel](EditorViewModel&) -> QWidget* {
        if (auto shared = weakViewModel.lock()) {
            return new CanvasContainerView(std::move(shared), makeWindowFrameRenderer());
        }
        return nullptr;
    };
    parts.zoomControl = [](EditorViewModel& editor) { return new ZoomPercentageControl(editor); };
    parts.annotationPanel = [](EditorViewModel& editor, std::function<void()> onExit) {
        return new FloatingAnnotationPanel(editor.annotationVM(), &editor.colorPickerVM(),
                                           std::move(onExit));
    };
    parts.colorPickerPanel = [](EditorViewModel& editor) {
        return new FloatingColorPickerPanel(editor.colorPickerVM());
    };
    parts.bottomToolbar = [](EditorViewModel& editor) {
        return new ResponsiveBottomToolbarView(editor);
    };
    parts.rightPanel = [](EditorViewModel& editor) { return new RightPanelView(editor); };
    parts.themePanel = [](EditorViewModel& editor) { return makeThemePanel(editor); };
    parts.presentExportOptions = [](EditorViewModel& editor, QWidget* anchor,
                                    std::function<void(const ToastData&)> showToast) {
        ExportOptionsView::present(
            editor, anchor ? anchor->window() : nullptr,
            ExportSheetServices{&AppSettingsService::shared(), {}, {}},
            [showToast = std::move(showToast)](const ExportState& state) {
                if (state.state == ExportState::Case::failure) {
                    showToast(ToastData{ToastType::error,
                                        tr("Export failed: %1").arg(state.message), 4.0});
                }
            });
    };
    parts.showHistory = [] { HistoryWindowCoordinator::shared().showHistory(); };
    // With apertium installed the results panel translates, and a scan opens it by itself;
    // otherwise the plain panel, which the user opens.
    const bool withTranslation = translationIsInstalled();
    viewModel->ocrVM().setOpensResultsPanelAfterScan(withTranslation);
    parts.ocrResultsPanel = [withTranslation](OCRViewModel& ocr, std::function<void()> close) {
        return makeOCRResultsPanel(ocr, std::move(close), withTranslation);
    };
    // The batch mode: its queue column, its toolbar and its export sheets.
    parts.batchQueue = [](EditorViewModel& editor) {
        return new BatchQueueView(editor.batchProcessorVM());
    };
    parts.batchToolbar = [](EditorViewModel& editor) {
        BatchProcessorViewModel& batch = editor.batchProcessorVM();
        return new BatchToolbarView(
            batch, {.onApplyToAll = [&editor] { editor.applyCurrentStyleToBatch(); },
                    .onExportAll = [&batch] { batch.setShowExportOptions(true); },
                    .onScanAll = {},
                    .chooseFiles = {}});
    };
    parts.batchSheets = [](EditorViewModel& editor, QWidget& host) {
        new BatchSheetPresenter(
            editor.batchProcessorVM(), host,
            {.defaultFormat =
                 [] { return AppSettingsService::shared().loadSettings().defaultExportFormat; },
             .chooseFolder = {},
             .reveal = {}});
    };
    return parts;
}

void EditorWindowCoordinator::activateApplication() {
    if (editorWindow_) {
        editorWindow_->raise();
        editorWindow_->activateWindow();
    }
}

QPointer<EditorWindow> EditorWindowCoordinator::tearDown() {
    QPointer<EditorWindow> window = editorWindow_;
    if (window) {
        window->invalidate();
    }
    std::shared_ptr<EditorViewModel> viewModel = std::move(currentEditorViewModel_);
    if (viewModel) {
        // Saved after this close has finished, so the save sees the cleaned-up view model. The
        // edit is rendered for it; the view model stays alive until the save is done.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [viewModel] {
                viewModel->saveToHistoryOnClose().then(QCoreApplication::instance(),
                                                       [viewModel] {});
            },
            Qt::QueuedConnection);
    }
    editorWindow_.clear();
    currentEditorViewModel_.reset();
    setIsEditorOpen(false);
    if (viewModel) {
        viewModel->cleanup();
    }
    return window;
}

void EditorWindowCoordinator::closeEditor(bool returnToAccessory) {
    if (QPointer<EditorWindow> window = tearDown()) {
        window->hide();
        window->deleteLater();
    }
    if (returnToAccessory) {
        policySwitch_(ActivationPolicy::accessory);
    }
}

void EditorWindowCoordinator::handleWindowClose() {
    if (QPointer<EditorWindow> window = tearDown()) {
        // The window is still inside its close event: release it on a later turn.
        window->deleteLater();
    }
    policySwitch_(ActivationPolicy::accessory);
}

} // namespace lumadex
