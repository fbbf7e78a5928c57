#include "app/AppHotkeys.h"

#include "app/CoordinatorCommands.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/HotkeyManager.h"
#include "capture/CaptureCoordinator.h"
#include "platform/Diagnostics.h"

namespace lumadex {

namespace {

void notePress(const char* name) {
    noteRoutine(QStringLiteral("[HotkeyManager] %1 hot key pressed").arg(QLatin1String(name)));
}

// Queues one command on the GUI thread; the hot-key callback returns at once. The press is
// noted first (a routine line, off by default).
std::function<void()> queued(const char* name, std::function<void()> command) {
    return task([name, command = std::move(command)] {
        notePress(name);
        command();
    });
}

// The recording hot key stops a running recording, else starts one with the tray's settings.
void toggleRecording(CaptureCoordinator& coordinator) {
    if (coordinator.isRecording()) {
        coordinator.stopRecording();
    } else {
        coordinator.startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    }
}

} // namespace

void setupHotkeys(HotkeyManager& manager, CaptureCoordinator& coordinator) {
    manager.onRegionCaptureTriggered = queued(
        "region", on(coordinator, [](CaptureCoordinator& target) { target.startRegionCapture(); }));
    manager.onWindowCaptureTriggered = queued(
        "window", on(coordinator, [](CaptureCoordinator& target) { target.startWindowCapture(); }));
    manager.onScrollingCaptureTriggered =
        queued("scrolling",
               on(coordinator, [](CaptureCoordinator& target) { target.startScrollingCapture(); }));
    manager.onHistoryTriggered =
        queued("history", [] { HistoryWindowCoordinator::shared().showHistory(); });
    manager.onRecordingToggleTriggered = queued("recording", on(coordinator, toggleRecording));
    manager.registerHotkeys();
}

} // namespace lumadex
