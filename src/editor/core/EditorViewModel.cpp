#include "editor/core/EditorViewModel.h"

#include "batch/BatchProcessorViewModel.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/ChangeRelay.h"
#include "editor/core/EditorStylePersistenceService.h"
#include "editor/core/HistoryManager.h"
#include "editor/frames-themes/WindowFrameRenderer.h"
#include "editor/watermark/WatermarkViewModel.h"
#include "ocr/OCRViewModel.h"
#include "platform/UserDefaults.h"
#include "render/AIEnhancementService.h"
#include "render/ImageRendererService.h"

#include <QCoreApplication>
#include <QThread>

namespace lumadex {

namespace {

template <typename T> std::shared_ptr<T> orDefault(std::shared_ptr<T> given, auto make) {
    return given ? std::move(given) : make();
}

} // namespace

EditorViewModel::EditorViewModel(EditorServices services, QObject* parent)
    : QObject(parent), userDefaults_(services.userDefaults != nullptr ? *services.userDefaults
                                                                      : UserDefaults::standard()),
      colorPickerVM_(
          new ColorPickerViewModel(std::make_shared<ColorHistoryService>(userDefaults_), this)),
      watermarkVM_(new WatermarkViewModel(this)),
      ocrVM_(new OCRViewModel(nullptr, services.appSettings, this)),
      batchProcessorVM_(new BatchProcessorViewModel(this)),
      imageRenderer_(orDefault(std::move(services.imageRenderer),
                               // A render may hold the last reference on the renderer's queue: its
                               // teardown must not run there.
                               [] { return makeFramedImageRenderer(); })),
      enhancement_(
          new EditorEnhancement(edit_,
                                orDefault(std::move(services.aiEnhancementService),
                                          [] { return std::make_shared<AIEnhancementService>(); }),
                                this)),
      annotationMode_(edit_, *colorPickerVM_, this, userDefaults_, [this] { saveState(); }),
      stateHistory_(edit_, annotationMode_, services.historyManager, this),
      stylePersistence_(edit_, orDefault(std::move(services.stylePersistenceService),
                                         [this] {
                                             return std::make_shared<EditorStylePersistenceService>(
                                                 userDefaults_);
                                         })),
      styleCommands_(edit_, [this] { saveState(); }), historySaver_(services.history),
      redaction_(
          edit_, annotationMode_, [this] { saveState(); },
          std::move(services.sensitiveInfoDetectorFactory),
          std::move(services.redactionServiceFactory)),
      imageCommands_(edit_, [this] { saveState(); }),
      canvasCommands_(edit_, cropMode_, annotationMode_, *colorPickerVM_,
                      {.saveState = [this] { saveState(); },
                       .clearUndoHistory =
                           [this] {
                               historyManager().clear();
                               updateUndoRedoState();
                           },
                       .cropImage = &EditorViewModel::cropImage}),
      batchCommands_(edit_, *batchProcessorVM_, *watermarkVM_),
      export_(new EditorExport(
          edit_, annotationMode_, *watermarkVM_, imageRenderer_,
          {.saveToHistory = [this](const QImage& rendered) { saveToHistory(rendered); },
           .saveToHistoryOnClose =
               [this](const std::optional<QImage>& rendered) {
                   historySaver_.finishCloseSave(rendered, screenshot(), capturedRect(),
                                                 makeHistoryEditState());
               },
           .pinScreenshot =
               [pin = std::move(services.pinScreenshot)](const QImage& image) {
                   if (pin) {
                       pin(image);
                   }
               }},
          this)) {
    publishPartState();
    setupBindings();
    setupColorPickerCallbacks();
}

EditorViewModel::~EditorViewModel() = default;

void EditorViewModel::publishPartState() {
    edit_.screenshot.onChange([this] {
        publish(&EditorViewModel::screenshotChanged);
        emit enhancement_->screenshotChanged();
    });
    edit_.isProcessingCapture.onChange(
        [this] { publish(&EditorViewModel::isProcessingCaptureChanged, isProcessingCapture()); });
    edit_.canvasState.onChange([this] { publish(&EditorViewModel::canvasStateChanged); });
    edit_.backdrop.onChange([this] {
        publish(&EditorViewModel::backdropChanged);
        stylePersistence_.styleChanged();
    });
    edit_.mockup.onChange([this] {
        publish(&EditorViewModel::mockupChanged);
        stylePersistence_.styleChanged();
    });
    edit_.frameStyle.onChange([this] {
        publish(&EditorViewModel::frameStyleChanged);
        stylePersistence_.styleChanged();
    });
    edit_.frameScale.onChange([this] { publish(&EditorViewModel::frameScaleChanged); });
    edit_.currentTheme.onChange([this] { publish(&EditorViewModel::currentThemeChanged); });
    edit_.currentPresetThemeId.onChange(
        [this] { publish(&EditorViewModel::currentPresetThemeIdChanged); });
    edit_.annotations.onChange([this] { publish(&EditorViewModel::annotationsChanged); });
    annotationMode_.isAnnotationMode.onChange(
        [this] { publish(&EditorViewModel::isAnnotationModeChanged, isAnnotationMode()); });
    annotationMode_.isAnnotationPanelPresentationDeferred.onChange(
        [this] { publish(&EditorViewModel::isAnnotationPanelPresentationDeferredChanged); });
    annotationMode_.isShortcutOverlayVisible.onChange([this] {
        publish(&EditorViewModel::isShortcutOverlayVisibleChanged, isShortcutOverlayVisible());
    });
    edit_.isRightPanelExpanded.onChange(
        [this] { publish(&EditorViewModel::isRightPanelExpandedChanged); });
    edit_.expandedPanel.onChange([this] { publish(&EditorViewModel::expandedPanelChanged); });
    cropMode_.isCropMode.onChange([this] { publish(&EditorViewModel::isCropModeChanged); });
    cropMode_.cropRect.onChange([this] { publish(&EditorViewModel::cropRectChanged); });
    cropMode_.cropLockAspectRatio.onChange(
        [this] { publish(&EditorViewModel::cropLockAspectRatioChanged); });
    cropMode_.cropLockedRatio.onChange(
        [this] { publish(&EditorViewModel::cropLockedRatioChanged); });
    stateHistory_.canUndo.onChange([this] { publish(&EditorViewModel::canUndoChanged); });
    stateHistory_.canRedo.onChange([this] { publish(&EditorViewModel::canRedoChanged); });
    edit_.isExporting.onChange([this] { publish(&EditorViewModel::isExportingChanged); });
    edit_.isEnhancingImage.onChange([this] {
        publish(&EditorViewModel::isEnhancingImageChanged);
        emit enhancement_->isEnhancingImageChanged();
    });
    edit_.errorMessage.onChange([this] { publish(&EditorViewModel::errorMessageChanged); });
    redaction_.isScanning.onChange([this] { publish(&EditorViewModel::isScanningChanged); });
    edit_.toastMessage.onChange([this] { publish(&EditorViewModel::toastMessageChanged); });
}

void EditorViewModel::setupBindings() {
    // Each subscription delivers one event-loop turn late; the editor is the connection's
    // context, so a delivery after it is gone is dropped.
    const auto notifyOnNextTurn = [this](QObject* child, std::function<bool()> when) {
        auto* relay = new ChangeRelay(child, this);
        cancellables_.push_back(connect(
            relay, &ChangeRelay::changed, this,
            [this, when] {
                if (!isCleanedUp() && when()) {
                    emit objectChanged();
                }
            },
            Qt::QueuedConnection));
    };
    notifyOnNextTurn(ocrVM_, [] { return true; });
    notifyOnNextTurn(colorPickerVM_, [] { return true; });
    notifyOnNextTurn(&annotationVM(), [this] { return !isAnnotationMode(); });

    // A delivery already queued when cleanup ran is dropped as well.
    const auto update = [this] {
        if (!isCleanedUp()) {
            updateUndoRedoState();
        }
    };
    HistoryManager& snapshots = historyManager();
    AnnotationHistoryService& operations = annotationVM().historyService();
    cancellables_.push_back(
        connect(&snapshots, &HistoryManager::canUndoChanged, this, update, Qt::QueuedConnection));
    cancellables_.push_back(
        connect(&snapshots, &HistoryManager::canRedoChanged, this, update, Qt::QueuedConnection));
    cancellables_.push_back(connect(&operations, &AnnotationHistoryService::canUndoChanged, this,
                                    update, Qt::QueuedConnection));
    cancellables_.push_back(connect(&operations, &AnnotationHistoryService::canRedoChanged, this,
                                    update, Qt::QueuedConnection));
    cancellables_.push_back(connect(this, &EditorViewModel::isAnnotationModeChanged, this, update,
                                    Qt::QueuedConnection));
    // A subscription starts with the current values.
    QMetaObject::invokeMethod(this, update, Qt::QueuedConnection);
}

void EditorViewModel::setupColorPickerCallbacks() {
    QPointer<EditorViewModel> self(this);
    colorPickerVM_->onColorPicked = [self](const PickedColor& color) {
        if (self && self->isAnnotationMode()) {
            self->annotationVM().updateColor(
                CodableColor{color.red(), color.green(), color.blue(), color.alpha()});
        }
    };
    colorPickerVM_->onModeChanged = [self](bool picking) {
        if (!self) {
            return;
        }
        if (!picking) {
            self->annotationMode_.pickingStopped();
            return;
        }
        if (self->isAnnotationMode()) {
            self->exitAnnotationMode();
        }
        if (self->isCropMode()) {
            self->cancelCropMode();
        }
        self->annotationMode_.pickingStarted();
    };
    colorPickerVM_->onApplyToBackdrop = [self](const PickedColor& color) {
        if (self) {
            self->applyPickedColorToBackdrop(color);
        }
    };
}

std::shared_ptr<EditorViewModel> EditorViewModel::make(EditorServices services) {
    return std::shared_ptr<EditorViewModel>(
        new EditorViewModel(std::move(services)), [](EditorViewModel* viewModel) {
            if (QThread::currentThread() == viewModel->thread()) {
                delete viewModel;
            } else {
                viewModel->deleteLater();
            }
        });
}

std::shared_ptr<EditorViewModel> EditorViewModel::fromCapture(const QImage& image,
                                                              const QRectF& captureRect,
                                                              const QDateTime& captureDate,
                                                              EditorServices services) {
    auto viewModel = make(std::move(services));
    scheduleLoad(viewModel, image, captureRect, captureDate);
    return viewModel;
}

void EditorViewModel::scheduleLoad(const std::shared_ptr<EditorViewModel>& viewModel,
                                   const QImage& image, const QRectF& captureRect,
                                   const QDateTime& captureDate) {
    std::weak_ptr<EditorViewModel> weak = viewModel;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, image, captureRect, captureDate] {
            if (auto strong = weak.lock(); strong && !strong->isCleanedUp()) {
                strong->loadCapture(image, captureRect, captureDate);
            }
        },
        Qt::QueuedConnection);
}

void EditorViewModel::setScreenshot(QImage value) {
    edit_.screenshot.set(std::move(value));
}

void EditorViewModel::setIsProcessingCapture(bool value) {
    edit_.isProcessingCapture.set(value);
}

void EditorViewModel::setCanvasState(CanvasState value) {
    edit_.canvasState.set(std::move(value));
}

void EditorViewModel::setBackdrop(BackdropSettings value) {
    edit_.backdrop.set(std::move(value));
}

void EditorViewModel::setMockup(MockupSettings value) {
    edit_.mockup.set(std::move(value));
}

void EditorViewModel::setFrameStyle(FrameStyle value) {
    edit_.frameStyle.set(std::move(value));
}

void EditorViewModel::setFrameScale(double value) {
    edit_.frameScale.set(value);
}

void EditorViewModel::setCurrentTheme(std::optional<Theme> value) {
    edit_.currentTheme.set(std::move(value));
}

void EditorViewModel::setCurrentPresetThemeId(std::optional<QString> value) {
    edit_.currentPresetThemeId.set(std::move(value));
}

void EditorViewModel::setAnnotations(QList<AnyAnnotation> value) {
    edit_.annotations.set(std::move(value));
}

void EditorViewModel::setIsAnnotationMode(bool value) {
    annotationMode_.isAnnotationMode.set(value);
}

void EditorViewModel::setIsAnnotationPanelPresentationDeferred(bool value) {
    annotationMode_.isAnnotationPanelPresentationDeferred.set(value);
}

void EditorViewModel::setShortcutOverlayVisible(bool value) {
    annotationMode_.isShortcutOverlayVisible.set(value);
}

void EditorViewModel::setIsRightPanelExpanded(bool value) {
    edit_.isRightPanelExpanded.set(value);
}

void EditorViewModel::setExpandedPanel(std::optional<RightPanelSection> value) {
    edit_.expandedPanel.set(std::move(value));
}

void EditorViewModel::setIsCropMode(bool value) {
    cropMode_.isCropMode.set(value);
}

void EditorViewModel::setCropRect(QRectF value) {
    cropMode_.cropRect.set(std::move(value));
}

void EditorViewModel::setCropLockAspectRatio(bool value) {
    cropMode_.cropLockAspectRatio.set(value);
}

void EditorViewModel::setCropLockedRatio(std::optional<double> value) {
    cropMode_.cropLockedRatio.set(std::move(value));
}

void EditorViewModel::setIsExporting(bool value) {
    edit_.isExporting.set(value);
}

void EditorViewModel::setIsEnhancingImage(bool value) {
    edit_.isEnhancingImage.set(value);
}

void EditorViewModel::setErrorMessage(std::optional<QString> value) {
    edit_.errorMessage.set(std::move(value));
}

void EditorViewModel::setIsScanning(bool value) {
    redaction_.isScanning.set(value);
}

void EditorViewModel::setToastMessage(std::optional<QString> value) {
    edit_.toastMessage.set(std::move(value));
}

bool EditorViewModel::isBatchMode() const {
    return batchProcessorVM_->isBatchMode();
}

bool EditorViewModel::handleBatchKeyDown(const QKeyEvent& event) {
    return batchProcessorVM_->handleKeyDown(event);
}

void EditorViewModel::loadCapture(const QImage& image, const QRectF& captureRect,
                                  const QDateTime& captureDate) {
    setIsProcessingCapture(false);
    setScreenshot(image);
    edit_.screenshotBeforeEnhancement.reset();
    edit_.capturedRect = captureRect;
    edit_.capturedDate = captureDate;
    if (!historyItemId()) {
        edit_.canvasState.change([&](CanvasState& canvas) {
            canvas.canvasSize = image.deviceIndependentSize();
            canvas.transform = ImageTransform{};
        });
        stylePersistence_.start();
        applyPersistedStyle();
    } else {
        stylePersistence_.start();
    }
    saveState();
}

void EditorViewModel::restoreHistoryItem(const QUuid& id, const HistoryEditState& editState) {
    setHistoryItemId(id);
    setBackdrop(editState.backdrop);
    setMockup(editState.mockup);
    setFrameStyle(editState.frameStyle);
    setFrameScale(editState.frameScale);
    setAnnotations(editState.annotations);
    setCanvasState(editState.canvasState);
    stylePersistence_.start();
}

void EditorViewModel::addAnnotations(const std::vector<AnyAnnotation>& annotations) {
    annotationMode_.addAnnotations(annotations);
}

void EditorViewModel::performOCR() {
    if (screenshot().isNull()) {
        ocrVM_->setErrorMessage(tr("No screenshot loaded"));
        return;
    }
    ocrVM_->scanImage(screenshot());
}

void EditorViewModel::autoRedact() {
    redaction_.autoRedact();
}

void EditorViewModel::saveToHistory(const std::optional<QImage>& renderedImage) {
    historySaver_.save(renderedImage, screenshot(), capturedRect(), makeHistoryEditState());
}

QFuture<void> EditorViewModel::saveToHistoryOnClose() {
    if (!historySaver_.beginCloseSave()) {
        return QtFuture::makeReadyFuture();
    }
    return export_->saveToHistoryOnClose();
}

void EditorViewModel::togglePanel(RightPanelSection section) {
    setExpandedPanel(expandedPanel() == section ? std::nullopt
                                                : std::optional<RightPanelSection>(section));
}

void EditorViewModel::cleanup() {
    if (edit_.isCleanedUp) {
        return;
    }
    edit_.isCleanedUp = true;
    for (const QMetaObject::Connection& subscription : cancellables_) {
        disconnect(subscription);
    }
    cancellables_.clear();
    stylePersistence_.cancel();
    historyManager().clear();
}

void EditorViewModel::exitAnnotationMode() {
    annotationMode_.exit();
}

void EditorViewModel::cancelCropMode() {
    cropMode_.cancel();
}

QList<AnyAnnotation> EditorViewModel::currentAnnotations(bool sync) {
    return annotationMode_.currentAnnotations(sync);
}

HistoryEditState EditorViewModel::makeHistoryEditState() {
    return HistoryEditState{
        backdrop(), mockup(), frameStyle(), frameScale(), currentAnnotations(false), canvasState()};
}

void EditorViewModel::applyPickedColorToBackdrop(const PickedColor& color) {
    edit_.backdrop.change([](BackdropSettings& backdrop) { backdrop.type = BackdropType::solid; });
    saveState();
    edit_.backdrop.change([&](BackdropSettings& backdrop) {
        backdrop.solidColor = CodableColor{color.red(), color.green(), color.blue(), color.alpha()};
    });
    saveState();
}

void EditorViewModel::saveState() {
    stateHistory_.saveState();
}

void EditorViewModel::undo() {
    stateHistory_.undo();
}

void EditorViewModel::redo() {
    stateHistory_.redo();
}

void EditorViewModel::applyEditorState(const EditorState& state) {
    stateHistory_.applyEditorState(state);
}

void EditorViewModel::updateUndoRedoState() {
    stateHistory_.updateUndoRedoState();
}

void EditorViewModel::applyPersistedStyle() {
    stylePersistence_.applyPersistedStyle();
}

void EditorViewModel::applyDefaultStyle() {
    stylePersistence_.applyDefaultStyle();
}

void EditorViewModel::applyTheme(const Theme& theme) {
    styleCommands_.applyTheme(theme);
}

void EditorViewModel::applyPresetTheme(const PresetTheme& preset) {
    styleCommands_.applyPresetTheme(preset);
}

void EditorViewModel::shuffleGradient() {
    styleCommands_.shuffleGradient();
}

void EditorViewModel::enterAnnotationMode(bool deferPanelPresentation) {
    annotationMode_.enter(deferPanelPresentation);
}

bool EditorViewModel::beginEditingAnnotation(const QUuid& id, bool deferPanelPresentation) {
    return annotationMode_.beginEditing(id, deferPanelPresentation);
}

void EditorViewModel::completeDeferredAnnotationPanelPresentation() {
    annotationMode_.completeDeferredPanelPresentation();
}

void EditorViewModel::syncAnnotationsFromAnnotationVM() {
    annotationMode_.syncFromAnnotationVM();
}

void EditorViewModel::startColorPicking() {
    if (isAnnotationMode()) {
        exitAnnotationMode();
    }
    if (isCropMode()) {
        cancelCropMode();
    }
    colorPickerVM_->startColorPicking();
}

void EditorViewModel::toggleColorPicking() {
    if (colorPickerVM_->isColorPickingMode()) {
        colorPickerVM_->stopColorPicking();
    } else {
        startColorPicking();
    }
}

std::optional<QImage> EditorViewModel::cropImage(const QImage& image, const QRectF& rect) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const QSizeF pointSize = image.deviceIndependentSize();
    const QRectF overlap = rect.intersected(QRectF(QPointF(0, 0), pointSize));
    if (overlap.width() <= 0 || overlap.height() <= 0) {
        return std::nullopt;
    }
    const double scale = image.width() / pointSize.width();
    const QRectF pixels(overlap.x() * scale, overlap.y() * scale, overlap.width() * scale,
                        overlap.height() * scale);
    QImage cut = image.copy(pixels.toAlignedRect());
    if (cut.isNull()) {
        return std::nullopt;
    }
    // The cut keeps its pixels; its size in points is the overlap's.
    cut.setDevicePixelRatio(cut.width() / overlap.width());
    return cut;
}

} // namespace lumadex
