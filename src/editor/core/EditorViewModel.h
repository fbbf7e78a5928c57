#pragma once

#include "editor/annotation-editing/AnnotationKeyboardTarget.h"
#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorAutoRedaction.h"
#include "editor/core/EditorCaptureServices.h"
#include "editor/core/EditorHistoryRecorder.h"
#include "editor/core/EditorHistorySaver.h"
#include "editor/core/EditorHost.h"
#include "editor/core/EditorStateHistory.h"
#include "editor/core/EditorTextRecognition.h"
#include "model/AnyAnnotation.h"
#include "model/ToastData.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class AnnotationViewModel;
class ShortcutHintManager;
class UserDefaults;

// The editor's view model: the loaded screenshot, annotation mode with its annotation view
// model, text recognition, automatic redaction, the save to history on close and the clean-up.
// It is also what the annotation keyboard shortcuts act on. GUI thread only.
//
// It is a face over part objects it owns, one per concern (see src/editor/README.md):
// EditorStateHistory (undo snapshots), EditorAnnotationMode, EditorHistorySaver,
// EditorTextRecognition and EditorAutoRedaction. The face keeps the published properties and
// operations and forwards the work; parts publish through its EditorHost side. A new editor
// concern (canvas, export, backdrop, ...) becomes another part, never a subclass. The
// operations the capture road calls stay virtual only so that tests can record them.
class EditorViewModel : public QObject, public AnnotationKeyboardTarget, private EditorHost {
    Q_OBJECT
    Q_PROPERTY(bool isProcessingCapture READ isProcessingCapture WRITE setIsProcessingCapture NOTIFY
                   isProcessingCaptureChanged)
    Q_PROPERTY(bool isAnnotationMode READ isAnnotationMode WRITE setIsAnnotationMode NOTIFY
                   isAnnotationModeChanged)
    Q_PROPERTY(QImage screenshot READ screenshot NOTIFY screenshotChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isShortcutOverlayVisible READ isShortcutOverlayVisible WRITE
                   setShortcutOverlayVisible NOTIFY isShortcutOverlayVisibleChanged)

public:
    // A view model with its own annotation view model; it records its edit in `history` (none:
    // nothing is recorded), and the shortcut hints keep their state in the standard user
    // defaults unless `userDefaults` is given. It shows nothing until an editor window hosts it.
    explicit EditorViewModel(EditorHistoryRecorder* history = nullptr, QObject* parent = nullptr,
                             UserDefaults* userDefaults = nullptr);
    ~EditorViewModel() override;

    // A new view model into which the capture is loaded on a later turn of the event loop (the
    // queued step holds the view model weakly).
    static std::shared_ptr<EditorViewModel> fromCapture(const QImage& image,
                                                        const QRectF& captureRect,
                                                        const QDateTime& captureDate,
                                                        EditorHistoryRecorder* history = nullptr);
    // The same for a view model the caller made (a test double).
    static void scheduleLoad(const std::shared_ptr<EditorViewModel>& viewModel, const QImage& image,
                             const QRectF& captureRect, const QDateTime& captureDate);

    bool isProcessingCapture() const { return isProcessingCapture_; }
    void setIsProcessingCapture(bool value);
    bool isAnnotationMode() const override { return annotationMode_.isAnnotationMode.get(); }
    void setIsAnnotationMode(bool value);
    // Whether the keyboard-shortcut cheat sheet is shown over the canvas.
    bool isShortcutOverlayVisible() const override {
        return annotationMode_.isShortcutOverlayVisible.get();
    }
    void setShortcutOverlayVisible(bool visible) override;
    ShortcutHintManager& shortcutHintManager() const override {
        return annotationMode_.shortcutHints();
    }
    // Batch processing is not part of the editor yet: never in batch mode, and no key is taken
    // for it.
    bool isBatchMode() const override { return false; }
    bool handleBatchKeyDown(const QKeyEvent&) override { return false; }
    const QImage& screenshot() const override { return screenshot_; }
    QRectF captureRect() const { return captureRect_; }
    QDateTime captureDate() const { return captureDate_; }
    QString errorMessage() const { return errorMessage_; }
    AnnotationViewModel& annotationVM() const override { return annotationMode_.annotationVM(); }
    // Snapshots recorded for undo since creation.
    int undoSnapshotCount() const { return stateHistory_.snapshotCount(); }
    bool isCleanedUp() const { return cleanedUp_; }
    std::optional<QUuid> historyItemID() const { return historySaver_.historyItemID(); }

    // Makes the capture the edited screenshot and ends the processing state.
    virtual void loadCapture(const QImage& image, const QRectF& captureRect,
                             const QDateTime& captureDate);
    // Adds annotations drawn before the capture and switches annotation mode on.
    virtual void addCapturedAnnotations(const std::vector<AnyAnnotation>& annotations);
    // Text recognition of the screenshot; the result is shown in the editor.
    virtual void performOCR();
    // Covers sensitive information with blur and reports the count in the editor's toast.
    virtual void autoRedact();
    // Records the edit in the history: the first save adds an item, later saves update it. With
    // no image it runs at most once and only while a screenshot is loaded. Without a history
    // recorder it does nothing.
    virtual void saveToHistory(const std::optional<QImage>& renderedImage = std::nullopt);
    // Releases the view model's resources once.
    virtual void cleanup();

    void setTextRecognition(std::shared_ptr<EditorTextRecognitionProtocol> service);
    void setRedaction(std::shared_ptr<EditorRedactionProtocol> service);

signals:
    void isProcessingCaptureChanged(bool value);
    void isAnnotationModeChanged(bool value);
    void screenshotChanged();
    void errorMessageChanged(const QString& message);
    void isShortcutOverlayVisibleChanged(bool visible);
    void toastRequested(const ToastData& toast);
    void recognizedTextChanged(const QString& text);

private:
    // The host side the parts publish through.
    void setErrorMessage(const QString& message) override;
    void recordUndoSnapshot() override { stateHistory_.recordSnapshot(); }
    void showToast(const ToastData& toast) override { emit toastRequested(toast); }
    void showRecognizedText(const QString& text) override { emit recognizedTextChanged(text); }

    QImage screenshot_;
    QRectF captureRect_;
    QDateTime captureDate_;
    QString errorMessage_;
    bool isProcessingCapture_ = false;
    bool cleanedUp_ = false;

    // The parts, one per concern.
    EditorStateHistory stateHistory_;
    EditorAnnotationMode annotationMode_;
    EditorHistorySaver historySaver_;
    EditorTextRecognition textRecognition_{*this};
    EditorAutoRedaction redaction_{*this};
};

} // namespace lumadex
