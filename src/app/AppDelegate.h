#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

class QWidget;

namespace lumadex {

class CaptureCoordinator;
class HotkeyManager;
class PermissionManager;
class Platform;
class TrayController;
class UserDefaults;

// Brings the program up when the event loop starts and tidies up when it ends. Launch: hide any
// window, then (unless under a test host) the status item and its menu, the recording state,
// the hot keys, the screen-recording permission, and the settings with the release check, in
// that order. The capture coordinator, the hot-key manager and the permission manager are built
// here over the platform, which outlives the delegate. Termination: the hot keys are released and
// the editor window's frame is stored under "EditorWindowFrame". Closing the last window never
// quits. GUI thread only.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    static constexpr const char* quitAlwaysKeepsWindowsKey = "NSQuitAlwaysKeepsWindows";
    static constexpr const char* editorWindowFrameKey = "EditorWindowFrame";

    explicit AppDelegate(Platform& platform, QObject* parent = nullptr);
    ~AppDelegate() override;

    // True under a test host that must not touch the desktop (the environment variable
    // "XCTestConfigurationFilePath" is set).
    static bool isRunningTests();

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return false; }

    // The status item, once the launch has built it.
    TrayController* statusItem() const { return statusItem_.get(); }

private:
    void launch();
    void storeQuitAlwaysKeepsWindows();

    Platform& platform_;
    std::unique_ptr<TrayController> statusItem_;
    PermissionManager* permissionManager_ = nullptr;
    CaptureCoordinator* captureCoordinator_ = nullptr;
    HotkeyManager* hotkeyManager_ = nullptr;
};

// A window frame as the stored text "{{x, y}, {width, height}}", with the origin at the bottom
// left of the primary display and y growing upwards.
QString editorWindowFrameText(const QRect& frame, double primaryScreenHeight);

// Stores the window's frame under "EditorWindowFrame"; without a window nothing is stored and
// any earlier value stays.
void storeEditorWindowFrame(UserDefaults& defaults, const QWidget* editorWindow);

} // namespace lumadex
