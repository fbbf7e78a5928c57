#pragma once

#include "capture/CaptureError.h"
#include "capture/RegionCaptureOutcome.h"
#include "capture/ScrollingCaptureConfig.h"
#include "capture/ScrollingCaptureError.h"
#include "model/AppSettings.h"
#include "model/CapturedImage.h"
#include "model/ToastData.h"

#include <QObject>
#include <QSize>
#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace lumadex {

class AppSettingsServiceProtocol;
class EditorViewModel;
class EditorWindowCoordinatorProtocol;
class ImageRendererServiceProtocol;
class PinnedScreenshotCoordinatorProtocol;
class ScreenCaptureServiceProtocol;
class ScreenRecordingServiceProtocol;
class ScrollingCaptureServiceProtocol;
class URLCaptureServiceProtocol;

// What the capture coordinator works with. The program passes the real ones (see the app's
// wiring); tests pass doubles. Every callable left empty takes its real default.
struct CaptureCoordinatorServices {
    std::shared_ptr<ScreenCaptureServiceProtocol> screenCaptureService;
    // The screen recorder; the program passes the real one, kept for the life of the process.
    std::shared_ptr<ScreenRecordingServiceProtocol> screenRecordingService;
    // The web page renderer; the program passes the helper-process one.
    std::shared_ptr<URLCaptureServiceProtocol> urlCaptureService;
    EditorWindowCoordinatorProtocol* editorWindowCoordinator = nullptr;
    AppSettingsServiceProtocol* settings = nullptr;
    PinnedScreenshotCoordinatorProtocol* pinnedScreenshots = nullptr;
    // A renderer per copy or save; by default one on the shared blur renderer.
    std::function<std::shared_ptr<ImageRendererServiceProtocol>()> makeRenderer;
    // showFloatingToast by default.
    std::function<void(const QString& message, ToastType type, double duration)> showToast;
    // A modal warning with one "OK" by default.
    std::function<void(const QString& title, const QString& informativeText)> showAlert;
    // The screen-recording permission alert: the program passes its permission manager's; none
    // shows nothing.
    std::function<void()> showPermissionAlert;
    // One scrolling-capture service for every scrolling capture; when absent each capture gets
    // a new one from makeScrollingCaptureService (the program passes the real factory).
    std::shared_ptr<ScrollingCaptureServiceProtocol> scrollingCaptureService;
    std::function<std::shared_ptr<ScrollingCaptureServiceProtocol>(const ScrollingCaptureConfig&)>
        makeScrollingCaptureService;
    // The editor view model a scrolling capture opens while it stitches; a default one by default.
    std::function<std::shared_ptr<EditorViewModel>()> makeEditorViewModel;
};

// Drives the region, window and delayed captures: refuses a command while a capture runs, starts
// it on the screen capture service, acts on its outcome (editor, clipboard, file, pinned window,
// text recognition) and turns failures into alerts. GUI thread only.
class CaptureCoordinator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)
    Q_PROPERTY(int countdownRemaining READ countdownRemaining NOTIFY countdownRemainingChanged)
    Q_PROPERTY(bool isCountingDown READ isCountingDown NOTIFY isCountingDownChanged)
    // Recording state, read by the tray menu and icon.
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(double recordingDuration READ recordingDuration NOTIFY recordingDurationChanged)
    Q_PROPERTY(bool isRecordingPaused READ isRecordingPaused NOTIFY isRecordingPausedChanged)

public:
    enum class CaptureMode { region, window };

    explicit CaptureCoordinator(CaptureCoordinatorServices services, QObject* parent = nullptr);
    ~CaptureCoordinator() override;

    bool isCapturing() const { return isCapturing_; }
    int countdownRemaining() const { return countdownRemaining_; }
    bool isCountingDown() const { return isCountingDown_; }
    const std::optional<CapturedImage>& lastCapturedImage() const { return lastCapturedImage_; }
    const std::optional<CaptureError>& lastError() const { return lastError_; }
    const std::optional<ScrollingCaptureError>& lastScrollingError() const {
        return lastScrollingError_;
    }
    // The one screen recorder every recording command goes to; null when none was passed.
    ScreenRecordingServiceProtocol* screenRecordingService() const {
        return services_.screenRecordingService.get();
    }

    // The commands; each is ignored without a message while a capture runs.
    void startRegionCapture();
    void startWindowCapture();
    // A scrolling capture; without a mode the stored setting decides. The editor opens in its
    // processing state when stitching begins and shows the stitched image when the capture ends.
    void startScrollingCapture(std::optional<ScrollingCaptureMode> mode = std::nullopt);
    // The settings every scrolling capture runs with.
    static ScrollingCaptureConfig scrollingCaptureConfig();
    // Counts down the seconds, then starts the capture (region: 3, 5, 10; window: 3, 5).
    void startDelayedCapture(int seconds, CaptureMode mode);

    // Captures the public web page at the address typed by the user (taken exactly as typed).
    // An address that is not a plain public http or https URL gets the "Invalid URL" alert.
    void captureURL(const QString& text);
    // Opens an image from the clipboard or a file in the editor; not refused while a capture
    // runs, and leaves isCapturing alone.
    void openImageInEditor(const QImage& image);

    // The fixed viewport of a web page capture, in points.
    static constexpr QSize webPageViewport{1280, 800};

    // What happens to a finished region capture, by its action.
    void handleRegionOutcome(const RegionCaptureOutcome& outcome);
    // Runs the editor's automatic redaction after the load when the settings ask for it.
    void autoRedactIfEnabled();
    // Writes the image to a new file in the default folder and confirms with a toast.
    void quickSave(const CapturedImage& capture);
    void handleCaptureError(const CaptureError& error);
    // Cancelled: nothing; permission denied: the permission alert; every other case: the
    // "Scrolling Capture Error" alert with the error's message.
    void handleScrollingError(const ScrollingCaptureError& error);

    // The time between two steps of a delayed capture's countdown.
    void setCountdownInterval(std::chrono::milliseconds interval) { countdownInterval_ = interval; }

    // Recording state: a recording runs or is paused; its length in seconds; whether it is paused.
    // The screen recorder is not built yet: until it is, nothing records and these keep their
    // defaults (not recording, 0 s, not paused). The recorder's state mapping will write them
    // through the setters below, which publish every assignment.
    bool isRecording() const { return isRecording_; }
    double recordingDuration() const { return recordingDuration_; }
    bool isRecordingPaused() const { return isRecordingPaused_; }
    void setIsRecording(bool value);
    void setRecordingDuration(double seconds);
    void setIsRecordingPaused(bool value);

signals:
    void isCapturingChanged(bool value);
    void countdownRemainingChanged(int value);
    void isCountingDownChanged(bool value);
    void isRecordingChanged(bool value);
    void recordingDurationChanged(double seconds);
    void isRecordingPausedChanged(bool value);

private:
    enum class Body { region, window };
    void runCapture(Body body);
    void runRegionBody();
    void runWindowBody();
    void countdownStep(int remaining, CaptureMode mode);
    void setIsCapturing(bool value);
    void setCountdownRemaining(int value);
    void setIsCountingDown(bool value);
    void openCaptureInEditor(const RegionCaptureOutcome& outcome, const AnnotationList& annotations,
                             bool startOCR, std::optional<AnnotationTool> initialTool);
    void copyToClipboard(const CapturedImage& capture);
    void showCaptureErrorAlert(const CaptureError& error);
    void showInvalidURLAlert();
    void finishScrollingCapture(const std::shared_ptr<EditorViewModel>& viewModel,
                                std::expected<CapturedImage, ScrollingCaptureError> result);

    CaptureCoordinatorServices services_;
    bool isCapturing_ = false;
    int countdownRemaining_ = 0;
    bool isCountingDown_ = false;
    std::optional<CapturedImage> lastCapturedImage_;
    std::optional<CaptureError> lastError_;
    std::optional<ScrollingCaptureError> lastScrollingError_;
    std::shared_ptr<ScrollingCaptureServiceProtocol> activeScrollingCaptureService_;
    std::chrono::milliseconds countdownInterval_{1000};
    bool isRecording_ = false;
    double recordingDuration_ = 0;
    bool isRecordingPaused_ = false;
};

// The steps that run after the editor has loaded a capture, each with the view model that was
// current when it was scheduled.
void applyInitialTool(const std::weak_ptr<EditorViewModel>& viewModel, AnnotationTool tool);
void startTextRecognition(const std::weak_ptr<EditorViewModel>& viewModel);

} // namespace lumadex
