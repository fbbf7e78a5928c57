#pragma once

#include "capture/CaptureError.h"
#include "capture/RecordingCountdown.h"
#include "capture/RegionCaptureOutcome.h"
#include "capture/ScrollingCaptureConfig.h"
#include "capture/ScrollingCaptureError.h"
#include "model/AppSettings.h"
#include "model/CapturedImage.h"
#include "model/RecordingConfiguration.h"
#include "model/RecordingState.h"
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
class NamedSoundPlayer;
class PinnedScreenshotCoordinatorProtocol;
class RecordingCountdownWindowProtocol;
class RecordingIndicatorProtocol;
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
    // What a recording shows and plays: the floating indicator and the countdown's window
    // (the program passes the recording folder's; none shows nothing, and the countdown then
    // runs out at once), the named sounds (none is silent).
    std::shared_ptr<RecordingIndicatorProtocol> recordingIndicator;
    std::shared_ptr<RecordingCountdownWindowProtocol> recordingCountdownWindow;
    std::shared_ptr<NamedSoundPlayer> sounds;
    // The save dialog of a finished recording; the modal file dialog by default.
    std::function<std::optional<QString>(const QString& proposedName)> chooseRecordingDestination;
    // Shows a saved recording in the file manager; nothing by default.
    std::function<void(const QString& path)> revealFile;
    // Runs the countdown's ticks later on the GUI thread; a timer by default.
    RecordingCountdown::DelayedCall scheduleAfter;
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
// text recognition) and turns failures into alerts. It also drives the screen recorder and
// mirrors its state (CaptureCoordinatorRecording.cpp). GUI thread only.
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

    // The recording commands, for the tray menu, the recording hot key and the indicator. Start
    // is ignored while a recording runs; otherwise it counts down 3, 2, 1, plays "Tink" and
    // starts the recorder ("Recording Failed to Start" on failure). Stop (only while recording)
    // finishes the movie, plays "Glass" and asks where to save it: the movie is moved there and
    // shown in the file manager, or thrown away when the dialog is cancelled. A failed stop or
    // move says "Recording Save Failed"; after a failed move the movie stays in the recordings
    // folder and the alert names it.
    void startRecording(const RecordingConfiguration& configuration);
    void stopRecording();
    void togglePauseRecording();
    void cancelRecording();
    // The configuration of the tray's "Start Recording" and the recording hot key: a whole
    // display, no sound, 30 frames per second, high quality.
    static RecordingConfiguration defaultRecordingConfiguration();

    // Recording state, mirrored from the recorder: a recording runs or is paused; its length in
    // seconds; whether it is paused. The setters publish every assignment.
    bool isRecording() const { return isRecording_; }
    double recordingDuration() const { return recordingDuration_; }
    bool isRecordingPaused() const { return isRecordingPaused_; }
    void setIsRecording(bool value);
    void setRecordingDuration(double seconds);
    void setIsRecordingPaused(bool value);
    // One published state of the recorder into the fields above and the indicator.
    void handleRecordingState(const RecordingState& state);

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
    void observeRecordingState();
    void updateRecordingIndicator();
    void beginRecording(const RecordingConfiguration& configuration);
    void saveStoppedRecording(const QString& temporaryPath);
    void playSound(const QString& name);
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
    std::unique_ptr<RecordingCountdown> recordingCountdown_;
    bool isRecording_ = false;
    double recordingDuration_ = 0;
    bool isRecordingPaused_ = false;
};

// The steps that run after the editor has loaded a capture, each with the view model that was
// current when it was scheduled.
void applyInitialTool(const std::weak_ptr<EditorViewModel>& viewModel, AnnotationTool tool);
void startTextRecognition(const std::weak_ptr<EditorViewModel>& viewModel);

} // namespace lumadex
