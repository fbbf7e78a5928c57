#pragma once

#include "batch/BatchProcessorViewModel.h"
#include "editor/annotation-editing/AnnotationKeyboardTarget.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorAutoRedaction.h"
#include "editor/core/EditorBatchCommands.h"
#include "editor/core/EditorCanvasCommands.h"
#include "editor/core/EditorCropMode.h"
#include "editor/core/EditorEdit.h"
#include "editor/core/EditorEnhancement.h"
#include "editor/core/EditorExport.h"
#include "editor/core/EditorHistorySaver.h"
#include "editor/core/EditorImageCommands.h"
#include "editor/core/EditorStateHistory.h"
#include "editor/core/EditorStyleCommands.h"
#include "editor/core/EditorStylePersistence.h"
#include "editor/watermark/WatermarkViewModel.h"
#include "model/EditorState.h"
#include "model/HistoryEditState.h"
#include "ocr/OCRViewModel.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class AIEnhancementServiceProtocol;
class EditorStylePersistenceServiceProtocol;
class HistoryManager;
class ImageRendererServiceProtocol;
class PickedColor;
class ScreenshotHistoryServiceProtocol;
class UserDefaults;

// What an editor view model is built with. Every member is optional: what is missing is made
// with its default, which is what the program runs.
struct EditorServices {
    HistoryManager* historyManager = nullptr; // none: a new one keeping 50 states
    std::shared_ptr<ImageRendererServiceProtocol> imageRenderer{};
    EditorAutoRedaction::DetectorFactory sensitiveInfoDetectorFactory{};
    EditorAutoRedaction::RedactionFactory redactionServiceFactory{};
    std::shared_ptr<EditorStylePersistenceServiceProtocol> stylePersistenceService{};
    std::shared_ptr<AIEnhancementServiceProtocol> aiEnhancementService{};
    // Where the edit is recorded; none records nothing.
    ScreenshotHistoryServiceProtocol* history = nullptr;
    // The store of the remembered style and the shortcut hints; none: the standard one.
    UserDefaults* userDefaults = nullptr;
    // Opens a pinned window with the picture, in front; none pins nothing.
    std::function<void(const QImage&)> pinScreenshot{};
    // The app settings the text recognition reads its translation target from; none: no target.
    AppSettingsServiceProtocol* appSettings = nullptr;
};

// The state of one editor window, holding one edit: the screenshot, its style, canvas and
// annotations, the modes, the two undo histories, the child view models of the tools that live
// in the editor, and the commands of its lifecycle. Every published property notifies on every
// assignment, except canUndo and canRedo, which change only when their value does; every
// change also fires objectChanged, the editor's change notifier. GUI thread only; destroyed
// there too (see make).
//
// It is a face over part objects it owns, one per concern (see src/editor/README.md):
// EditorAnnotationMode, EditorCropMode, EditorStateHistory (undo), EditorStylePersistence,
// EditorStyleCommands, EditorHistorySaver, EditorAutoRedaction, EditorImageCommands,
// EditorEnhancement, EditorCanvasCommands, EditorExport and EditorBatchCommands, all over the
// edit's cells (EditorEdit). The operations the capture road calls stay virtual only so that tests
// can record them.
class EditorViewModel : public QObject, public AnnotationKeyboardTarget {
    Q_OBJECT
    Q_PROPERTY(QImage screenshot READ screenshot WRITE setScreenshot NOTIFY screenshotChanged)
    Q_PROPERTY(bool isProcessingCapture READ isProcessingCapture WRITE setIsProcessingCapture NOTIFY
                   isProcessingCaptureChanged)
    Q_PROPERTY(
        CanvasState canvasState READ canvasState WRITE setCanvasState NOTIFY canvasStateChanged)
    Q_PROPERTY(BackdropSettings backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)
    Q_PROPERTY(MockupSettings mockup READ mockup WRITE setMockup NOTIFY mockupChanged)
    Q_PROPERTY(FrameStyle frameStyle READ frameStyle WRITE setFrameStyle NOTIFY frameStyleChanged)
    Q_PROPERTY(double frameScale READ frameScale WRITE setFrameScale NOTIFY frameScaleChanged)
    Q_PROPERTY(std::optional<Theme> currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY
                   currentThemeChanged)
    Q_PROPERTY(std::optional<QString> currentPresetThemeId READ currentPresetThemeId WRITE
                   setCurrentPresetThemeId NOTIFY currentPresetThemeIdChanged)
    Q_PROPERTY(QList<AnyAnnotation> annotations READ annotations WRITE setAnnotations NOTIFY
                   annotationsChanged)
    Q_PROPERTY(bool isAnnotationMode READ isAnnotationMode WRITE setIsAnnotationMode NOTIFY
                   isAnnotationModeChanged)
    Q_PROPERTY(bool isAnnotationPanelPresentationDeferred READ isAnnotationPanelPresentationDeferred
                   WRITE setIsAnnotationPanelPresentationDeferred NOTIFY
                       isAnnotationPanelPresentationDeferredChanged)
    Q_PROPERTY(bool isShortcutOverlayVisible READ isShortcutOverlayVisible WRITE
                   setShortcutOverlayVisible NOTIFY isShortcutOverlayVisibleChanged)
    Q_PROPERTY(bool isRightPanelExpanded READ isRightPanelExpanded WRITE setIsRightPanelExpanded
                   NOTIFY isRightPanelExpandedChanged)
    Q_PROPERTY(std::optional<RightPanelSection> expandedPanel READ expandedPanel WRITE
                   setExpandedPanel NOTIFY expandedPanelChanged)
    Q_PROPERTY(bool isCropMode READ isCropMode WRITE setIsCropMode NOTIFY isCropModeChanged)
    Q_PROPERTY(QRectF cropRect READ cropRect WRITE setCropRect NOTIFY cropRectChanged)
    Q_PROPERTY(bool cropLockAspectRatio READ cropLockAspectRatio WRITE setCropLockAspectRatio NOTIFY
                   cropLockAspectRatioChanged)
    Q_PROPERTY(std::optional<double> cropLockedRatio READ cropLockedRatio WRITE setCropLockedRatio
                   NOTIFY cropLockedRatioChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(bool isExporting READ isExporting WRITE setIsExporting NOTIFY isExportingChanged)
    Q_PROPERTY(bool isEnhancingImage READ isEnhancingImage WRITE setIsEnhancingImage NOTIFY
                   isEnhancingImageChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage WRITE setErrorMessage NOTIFY
                   errorMessageChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY isScanningChanged)
    Q_PROPERTY(std::optional<QString> toastMessage READ toastMessage WRITE setToastMessage NOTIFY
                   toastMessageChanged)
    Q_PROPERTY(AnnotationViewModel* annotationVM READ annotationVMObject CONSTANT)
    Q_PROPERTY(ColorPickerViewModel* colorPickerVM READ colorPickerVMObject CONSTANT)
    Q_PROPERTY(WatermarkViewModel* watermarkVM READ watermarkVMObject CONSTANT)
    Q_PROPERTY(OCRViewModel* ocrVM READ ocrVMObject CONSTANT)
    Q_PROPERTY(BatchProcessorViewModel* batchProcessorVM READ batchProcessorVMObject CONSTANT)
    Q_PROPERTY(ShortcutHintManager* shortcutHintManager READ shortcutHintManagerObject CONSTANT)

public:
    explicit EditorViewModel(EditorServices services = {}, QObject* parent = nullptr);
    ~EditorViewModel() override;

    // A view model whose last owner may let go of it on any thread: the deletion is then posted
    // to the GUI thread.
    static std::shared_ptr<EditorViewModel> make(EditorServices services = {});
    // A new view model into which the capture is loaded on a later turn of the event loop.
    static std::shared_ptr<EditorViewModel> fromCapture(const QImage& image,
                                                        const QRectF& captureRect,
                                                        const QDateTime& captureDate,
                                                        EditorServices services = {});
    // Queues the load for a view model the caller made; the queued step holds it weakly and does
    // nothing once it is gone or cleaned up.
    static void scheduleLoad(const std::shared_ptr<EditorViewModel>& viewModel, const QImage& image,
                             const QRectF& captureRect, const QDateTime& captureDate);

    const QImage& screenshot() const { return edit_.screenshot.get(); }
    bool isProcessingCapture() const { return edit_.isProcessingCapture.get(); }
    const CanvasState& canvasState() const { return edit_.canvasState.get(); }
    const BackdropSettings& backdrop() const { return edit_.backdrop.get(); }
    const MockupSettings& mockup() const { return edit_.mockup.get(); }
    const FrameStyle& frameStyle() const { return edit_.frameStyle.get(); }
    double frameScale() const { return edit_.frameScale.get(); }
    const std::optional<Theme>& currentTheme() const { return edit_.currentTheme.get(); }
    const std::optional<QString>& currentPresetThemeId() const {
        return edit_.currentPresetThemeId.get();
    }
    const QList<AnyAnnotation>& annotations() const { return edit_.annotations.get(); }
    bool isAnnotationMode() const override { return annotationMode_.isAnnotationMode.get(); }
    bool isAnnotationPanelPresentationDeferred() const {
        return annotationMode_.isAnnotationPanelPresentationDeferred.get();
    }
    bool isShortcutOverlayVisible() const override {
        return annotationMode_.isShortcutOverlayVisible.get();
    }
    bool isRightPanelExpanded() const { return edit_.isRightPanelExpanded.get(); }
    const std::optional<RightPanelSection>& expandedPanel() const {
        return edit_.expandedPanel.get();
    }
    bool isCropMode() const { return cropMode_.isCropMode.get(); }
    const QRectF& cropRect() const { return cropMode_.cropRect.get(); }
    bool cropLockAspectRatio() const { return cropMode_.cropLockAspectRatio.get(); }
    const std::optional<double>& cropLockedRatio() const { return cropMode_.cropLockedRatio.get(); }
    bool canUndo() const { return stateHistory_.canUndo.get(); }
    bool canRedo() const { return stateHistory_.canRedo.get(); }
    bool isExporting() const { return edit_.isExporting.get(); }
    bool isEnhancingImage() const { return edit_.isEnhancingImage.get(); }
    const std::optional<QString>& errorMessage() const { return edit_.errorMessage.get(); }
    bool isScanning() const { return redaction_.isScanning.get(); }
    const std::optional<QString>& toastMessage() const { return edit_.toastMessage.get(); }

    void setScreenshot(QImage value);
    void setIsProcessingCapture(bool value);
    void setCanvasState(CanvasState value);
    void setBackdrop(BackdropSettings value);
    void setMockup(MockupSettings value);
    void setFrameStyle(FrameStyle value);
    void setFrameScale(double value);
    void setCurrentTheme(std::optional<Theme> value);
    void setCurrentPresetThemeId(std::optional<QString> value);
    void setAnnotations(QList<AnyAnnotation> value);
    void setIsAnnotationMode(bool value);
    void setIsAnnotationPanelPresentationDeferred(bool value);
    void setShortcutOverlayVisible(bool value) override;
    void setIsRightPanelExpanded(bool value);
    void setExpandedPanel(std::optional<RightPanelSection> value);
    void setIsCropMode(bool value);
    void setCropRect(QRectF value);
    void setCropLockAspectRatio(bool value);
    void setCropLockedRatio(std::optional<double> value);
    void setIsExporting(bool value);
    void setIsEnhancingImage(bool value);
    void setErrorMessage(std::optional<QString> value);
    void setIsScanning(bool value);
    void setToastMessage(std::optional<QString> value);

    AnnotationViewModel& annotationVM() const override { return annotationMode_.annotationVM(); }
    ColorPickerViewModel& colorPickerVM() const { return *colorPickerVM_; }
    WatermarkViewModel& watermarkVM() const { return *watermarkVM_; }
    OCRViewModel& ocrVM() const { return *ocrVM_; }
    BatchProcessorViewModel& batchProcessorVM() const { return *batchProcessorVM_; }
    ShortcutHintManager& shortcutHintManager() const override {
        return annotationMode_.shortcutHints();
    }
    bool isBatchMode() const override;
    bool handleBatchKeyDown(const QKeyEvent& event) override;

    // The plain fields.
    std::optional<QUuid> historyItemId() const { return historySaver_.historyItemId(); }
    // The history saves, which run on a worker of their own.
    EditorHistorySaver& historySaver() { return historySaver_; }
    void setHistoryItemId(std::optional<QUuid> id) {
        historySaver_.setHistoryItemId(std::move(id));
    }
    QRectF capturedRect() const { return edit_.capturedRect; }
    QDateTime capturedDate() const { return edit_.capturedDate; }
    bool didSaveHistoryOnClose() const { return historySaver_.didSaveHistoryOnClose(); }
    HistoryManager& historyManager() const { return stateHistory_.historyManager(); }
    ImageRendererServiceProtocol& imageRenderer() const { return *imageRenderer_; }
    // The defaults the editor keeps its documents in; the toolbar's theme store uses them too.
    UserDefaults& userDefaults() const { return userDefaults_; }
    SensitiveInfoDetectorProtocol& sensitiveInfoDetector() {
        return redaction_.sensitiveInfoDetector();
    }
    RedactionServiceProtocol& redactionService() { return redaction_.redactionService(); }
    EditorStylePersistenceServiceProtocol& stylePersistenceService() const {
        return stylePersistence_.service();
    }
    AIEnhancementServiceProtocol& aiEnhancementService() const { return enhancement_->service(); }
    // The editor as the enhancement sheet sees it.
    AIEnhancementHost& enhancementHost() const { return *enhancement_; }
    bool isCleanedUp() const { return edit_.isCleanedUp; }
    const std::optional<QImage>& screenshotBeforeEnhancement() const {
        return edit_.screenshotBeforeEnhancement;
    }
    static constexpr double redactionPadding = EditorAutoRedaction::redactionPadding;

    // Lifecycle.
    // Shows the capture; a fresh capture (no history item) also gets a canvas of its size and
    // the remembered style. Ends with an undo snapshot, which on an empty history is the first
    // state and no undo step.
    virtual void loadCapture(const QImage& image, const QRectF& captureRect,
                             const QDateTime& captureDate);
    // Adds annotations drawn before the capture and switches annotation mode on.
    virtual void addAnnotations(const std::vector<AnyAnnotation>& annotations);
    // Text recognition of the screenshot through the OCR view model.
    virtual void performOCR();
    // Covers sensitive information with blur regions and reports the count in the toast.
    virtual void autoRedact();
    // Records the edit in the history; with no image (the close) it runs once.
    virtual void saveToHistory(const std::optional<QImage>& renderedImage = std::nullopt);
    // Ends every subscription and pending style save and empties the undo history, once.
    virtual void cleanup();
    // A reopened history item: its id and its stored edit, after which the remembered style
    // follows this edit.
    void restoreHistoryItem(const QUuid& id, const HistoryEditState& editState);
    void exitAnnotationMode();
    void cancelCropMode();
    QList<AnyAnnotation> currentAnnotations(bool sync);
    HistoryEditState makeHistoryEditState();
    // The backdrop turns solid (one undo step), then takes the colour (another).
    void applyPickedColorToBackdrop(const PickedColor& color);

    // Undo.
    void saveState();
    void undo();
    void redo();
    void applyEditorState(const EditorState& state);
    void updateUndoRedoState();

    // Style.
    void applyPersistedStyle();
    void applyDefaultStyle();
    void applyTheme(const Theme& theme);
    void applyPresetTheme(const PresetTheme& preset);
    void shuffleGradient();

    // Annotation mode.
    void enterAnnotationMode(bool deferPanelPresentation);
    bool beginEditingAnnotation(const QUuid& id, bool deferPanelPresentation);
    void completeDeferredAnnotationPanelPresentation();
    void syncAnnotationsFromAnnotationVM();
    void startColorPicking();
    void toggleColorPicking();

    // Image and backdrop.
    void autoBeautify() { imageCommands_.autoBeautify(); }
    QFuture<EnhanceImageResult> enhanceImage(AIEnhancementMode mode, double intensity) {
        return enhancement_->enhanceImage(mode, intensity);
    }
    void updatePattern(const PatternSettings& pattern) { imageCommands_.updatePattern(pattern); }
    void setBackdropImage(const QByteArray& data) { imageCommands_.setBackdropImage(data); }
    void updateImageBackdropSettings(const ImageBackdropSettings& settings) {
        imageCommands_.updateImageBackdropSettings(settings);
    }

    // Canvas.
    void rotateRight() { canvasCommands_.rotateRight(); }
    void rotateLeft() { canvasCommands_.rotateLeft(); }
    void setAspectRatio(const AspectRatio& ratio) { canvasCommands_.setAspectRatio(ratio); }
    void enterCropMode() { canvasCommands_.enterCropMode(); }
    void updateCropRect(const QRectF& rect) { canvasCommands_.updateCropRect(rect); }
    void setCropAspectRatioLock(bool locked, std::optional<double> ratio = std::nullopt) {
        canvasCommands_.setCropAspectRatioLock(locked, ratio);
    }
    void applyCrop() { canvasCommands_.applyCrop(); }
    void resetAll() { canvasCommands_.resetAll(); }

    // Deliveries; every future finishes on the GUI thread.
    QFuture<RenderResult> renderStyledImage() { return export_->renderStyledImage(); }
    QFuture<ExportResult> exportImage(ExportFormat format, const QString& path) {
        return export_->exportImage(format, path);
    }
    QFuture<ExportResult> copyToClipboard() { return export_->copyToClipboard(); }
    QFuture<void> pinToDesktop() { return export_->pinToDesktop(); }
    QFuture<RenderResult> renderImageForSharing() { return export_->renderImageForSharing(); }
    // The close-time record of the rendered edit, once; whoever closes the editor keeps the
    // view model until the future is done.
    QFuture<void> saveToHistoryOnClose();

    // Batch and panels.
    EditorStyleSettings currentStyleSettings() const {
        return batchCommands_.currentStyleSettings();
    }
    void applyCurrentStyleToBatch() { batchCommands_.applyCurrentStyleToBatch(); }
    void loadBatchItem(const BatchItem& item) { batchCommands_.loadBatchItem(item); }
    // Opens the section, or closes it when it is the open one.
    void togglePanel(RightPanelSection section);

    // The part of `image` inside `rect`, given in image points from the top-left corner with y
    // down; sized in points like the overlap of the rectangle and the image, none when they do
    // not overlap. The image's device pixel ratio gives its size in points.
    static std::optional<QImage> cropImage(const QImage& image, const QRectF& rect);

signals:
    void screenshotChanged();
    void isProcessingCaptureChanged(bool value);
    void canvasStateChanged();
    void backdropChanged();
    void mockupChanged();
    void frameStyleChanged();
    void frameScaleChanged();
    void currentThemeChanged();
    void currentPresetThemeIdChanged();
    void annotationsChanged();
    void isAnnotationModeChanged(bool value);
    void isAnnotationPanelPresentationDeferredChanged();
    void isShortcutOverlayVisibleChanged(bool value);
    void isRightPanelExpandedChanged();
    void expandedPanelChanged();
    void isCropModeChanged();
    void cropRectChanged();
    void cropLockAspectRatioChanged();
    void cropLockedRatioChanged();
    void canUndoChanged();
    void canRedoChanged();
    void isExportingChanged();
    void isEnhancingImageChanged();
    void errorMessageChanged();
    void isScanningChanged();
    void toastMessageChanged();
    // The editor's change notifier: any published property of the editor changed, or one of the
    // OCR and colour picker view models (and the annotation view model outside annotation mode)
    // announced a change one turn before.
    void objectChanged();

private:
    template <typename... Args>
    void publish(void (EditorViewModel::*signal)(Args...), Args... args) {
        emit(this->*signal)(args...);
        emit objectChanged();
    }
    void publishPartState();
    void setupBindings();
    void setupColorPickerCallbacks();

    AnnotationViewModel* annotationVMObject() const { return &annotationVM(); }
    ColorPickerViewModel* colorPickerVMObject() const { return colorPickerVM_; }
    WatermarkViewModel* watermarkVMObject() const { return watermarkVM_; }
    OCRViewModel* ocrVMObject() const { return ocrVM_; }
    BatchProcessorViewModel* batchProcessorVMObject() const { return batchProcessorVM_; }
    ShortcutHintManager* shortcutHintManagerObject() const { return &shortcutHintManager(); }

    UserDefaults& userDefaults_;
    EditorEdit edit_;
    ColorPickerViewModel* colorPickerVM_;
    WatermarkViewModel* watermarkVM_;
    OCRViewModel* ocrVM_;
    BatchProcessorViewModel* batchProcessorVM_;
    std::shared_ptr<ImageRendererServiceProtocol> imageRenderer_;
    EditorEnhancement* enhancement_; // a child: the sheet holds it as a QObject

    // The parts, one per concern.
    EditorAnnotationMode annotationMode_;
    EditorCropMode cropMode_{edit_};
    EditorStateHistory stateHistory_;
    EditorStylePersistence stylePersistence_;
    EditorStyleCommands styleCommands_;
    EditorHistorySaver historySaver_;
    EditorAutoRedaction redaction_;
    EditorImageCommands imageCommands_;
    EditorCanvasCommands canvasCommands_;
    EditorBatchCommands batchCommands_;
    EditorExport* export_; // a child: its late answers are dropped with the editor

    std::vector<QMetaObject::Connection> cancellables_; // the subscriptions of setupBindings
};

} // namespace lumadex
