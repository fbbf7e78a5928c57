// What the capture coordinator does with a finished capture: the editor road with its deferred
// steps, the clipboard, the quick save and the pinned window.
#include "capture/CaptureCoordinator.h"

#include "capture/EditorWindowCoordinatorProtocol.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/core/EditorViewModel.h"
#include "history/PinnedScreenshotCoordinatorProtocol.h"
#include "model/AppSettingsServiceProtocol.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumadex {

namespace {

constexpr double toastDuration = 2.0;

// Runs the step on a later turn of the event loop, behind everything queued before it.
void enqueue(std::function<void()> step) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

Picture pictureOf(const CapturedImage& capture) {
    return Picture{capture.image.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                   capture.pointSize()};
}

} // namespace

void applyInitialTool(const std::weak_ptr<EditorViewModel>& viewModel, AnnotationTool tool) {
    if (auto editor = viewModel.lock()) {
        editor->enterAnnotationMode(false);
        editor->annotationVM().selectTool(tool);
    }
}

void startTextRecognition(const std::weak_ptr<EditorViewModel>& viewModel) {
    if (auto editor = viewModel.lock()) {
        editor->performOCR();
    }
}

void CaptureCoordinator::handleRegionOutcome(const RegionCaptureOutcome& outcome) {
    switch (outcome.action) {
    case CaptureAction::edit:
        openCaptureInEditor(outcome, outcome.annotations, false, outcome.initialTool);
        break;
    case CaptureAction::copy:
        copyToClipboard(outcome.capturedImage);
        break;
    case CaptureAction::save:
        quickSave(outcome.capturedImage);
        break;
    case CaptureAction::pin:
        services_.pinnedScreenshots->pinScreenshot(outcome.capturedImage.image.scaledImage(), true);
        break;
    case CaptureAction::ocr:
        openCaptureInEditor(outcome, {}, true, std::nullopt);
        break;
    }
}

void CaptureCoordinator::openCaptureInEditor(const RegionCaptureOutcome& outcome,
                                             const AnnotationList& annotations, bool startOCR,
                                             std::optional<AnnotationTool> initialTool) {
    lastCapturedImage_ = outcome.capturedImage;
    EditorWindowCoordinatorProtocol& editors = *services_.editorWindowCoordinator;
    // Opening queues the load of the image; every step below queues behind it, in this order.
    editors.openEditor(outcome.capturedImage);
    if (!annotations.empty()) {
        std::weak_ptr<EditorViewModel> viewModel = editors.currentEditorViewModel();
        enqueue([viewModel, annotations] {
            if (auto editor = viewModel.lock()) {
                editor->addAnnotations(annotations);
            }
        });
    }
    if (initialTool) {
        std::weak_ptr<EditorViewModel> viewModel = editors.currentEditorViewModel();
        const AnnotationTool tool = *initialTool;
        enqueue([viewModel, tool] { applyInitialTool(viewModel, tool); });
    }
    autoRedactIfEnabled();
    if (startOCR) {
        std::weak_ptr<EditorViewModel> viewModel = editors.currentEditorViewModel();
        enqueue([viewModel] { startTextRecognition(viewModel); });
    }
    editors.activateApplication();
}

void CaptureCoordinator::autoRedactIfEnabled() {
    if (!services_.settings->loadSettings().autoRedactOnCapture) {
        return;
    }
    std::weak_ptr<EditorViewModel> viewModel =
        services_.editorWindowCoordinator->currentEditorViewModel();
    if (viewModel.expired()) {
        return;
    }
    enqueue([viewModel] {
        if (auto editor = viewModel.lock()) {
            editor->autoRedact();
        }
    });
}

void CaptureCoordinator::copyToClipboard(const CapturedImage& capture) {
    auto renderer = services_.makeRenderer();
    if (auto copied = renderer->copyToClipboard(pictureOf(capture)); !copied) {
        std::fprintf(stderr, "[CaptureCoordinator] Copy failed: %s\n",
                     qPrintable(copied.error().message()));
        services_.showToast(tr("Copy failed"), ToastType::error, toastDuration);
        return;
    }
    services_.showToast(tr("Copied to clipboard"), ToastType::success, toastDuration);
}

void CaptureCoordinator::quickSave(const CapturedImage& capture) {
    const AppSettings settings = services_.settings->loadSettings();
    const QString extension = fileExtension(settings.defaultExportFormat);
    // A fresh account may lack the Desktop folder that is the default; a folder the user chose
    // is never created behind their back.
    if (settings.defaultSavePath == AppSettings::defaultSaveDirectoryPath() &&
        !QFileInfo::exists(settings.defaultSavePath)) {
        QDir().mkpath(settings.defaultSavePath);
    }
    const auto saveFailed = [this](const QString& reason) {
        std::fprintf(stderr, "[CaptureCoordinator] Save failed: %s\n", qPrintable(reason));
        services_.showToast(tr("Save failed: %1").arg(reason), ToastType::error, toastDuration);
    };
    // The name is claimed by creating the file exclusively, so an existing file is never
    // overwritten, not even one that appears while the name is chosen.
    auto claimed =
        settings.claimUniqueFile(settings.defaultSavePath, extension, QDateTime::currentDateTime());
    if (!claimed) {
        saveFailed(claimed.error().reason.isEmpty() ? message(claimed.error().error)
                                                    : claimed.error().reason);
        return;
    }
    auto renderer = services_.makeRenderer();
    auto written =
        renderer->exportImage(pictureOf(capture), claimed->path, settings.defaultExportFormat);
    if (!written) {
        QFile::remove(claimed->path); // the empty file that held the name
        saveFailed(written.error().reason.isEmpty() ? written.error().message()
                                                    : written.error().reason);
        return;
    }
    services_.showToast(tr("Saved to ") + QFileInfo(claimed->path).fileName(), ToastType::success,
                        toastDuration);
}

} // namespace lumadex
