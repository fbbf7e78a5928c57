#include "app/AppHotkeys.h"

#include "app/HotkeyManager.h"

#include <QCoreApplication>
#include <cstdio>

namespace lumadex {

namespace {

// Queues one command on the GUI thread. The capture coordinator and the history window are not
// built yet: until they are, each hot key only says on stderr that it was pressed. This is the
// place to call CaptureCoordinator::startRegionCapture, startWindowCapture, the scrolling
// capture, HistoryWindowCoordinator::showHistory and the recording toggle.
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
    manager.onRegionCaptureTriggered = pendingCommand("region");
    manager.onWindowCaptureTriggered = pendingCommand("window");
    manager.onScrollingCaptureTriggered = pendingCommand("scrolling");
    manager.onHistoryTriggered = pendingCommand("history");
    manager.onRecordingToggleTriggered = pendingCommand("recording");
    manager.registerHotkeys();
}

} // namespace lumadex
