#include "app/AppHotkeys.h"

#include "app/AppCaptureCoordinator.h"
#include "app/HotkeyManager.h"
#include "capture/CaptureCoordinator.h"

#include <QCoreApplication>
#include <cstdio>

namespace lumadex {

namespace {

// Queues one command on the GUI thread; the hot-key callback returns at once. The press is
// noted on stderr first.
std::function<void()> queued(const char* name, std::function<void()> command) {
    return [name, command = std::move(command)] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [name, command] {
                std::fprintf(stderr, "[HotkeyManager] %s hot key pressed\n", name);
                std::fflush(stderr);
                command();
            },
            Qt::QueuedConnection);
    };
}

// The scrolling capture, the history window and the recording toggle are not built yet: until
// they are, their hot keys only say on stderr that they were pressed. This is the place to call
// the scrolling capture, HistoryWindowCoordinator::showHistory and the recording toggle.
std::function<void()> pendingCommand(const char* name) {
    return [name] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [name] {
                std::fprintf(stderr, "[HotkeyManager] %s hot key pressed\n", name);
                std::fflush(stderr);
            },
            Qt::QueuedConnection);
    };
}

} // namespace

void setupHotkeys(HotkeyManager& manager) {
    manager.onRegionCaptureTriggered =
        queued("region", [] { sharedCaptureCoordinator().startRegionCapture(); });
    manager.onWindowCaptureTriggered =
        queued("window", [] { sharedCaptureCoordinator().startWindowCapture(); });
    manager.onScrollingCaptureTriggered = pendingCommand("scrolling");
    manager.onHistoryTriggered = pendingCommand("history");
    manager.onRecordingToggleTriggered = pendingCommand("recording");
    manager.registerHotkeys();
}

} // namespace lumadex
