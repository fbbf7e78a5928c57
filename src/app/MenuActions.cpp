#include "app/MenuActions.h"

#include "app/AppCaptureCoordinator.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/ImageSourceActions.h"
#include "app/SettingsWindowCoordinator.h"
#include "capture/CaptureCoordinator.h"

#include <QApplication>

namespace lumadex {

namespace {

// Runs the command on a later turn of the GUI thread's event loop.
std::function<void()> task(std::function<void()> command) {
    return [command = std::move(command)] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), command, Qt::QueuedConnection);
    };
}

std::function<void()> delayed(int seconds, CaptureCoordinator::CaptureMode mode) {
    return task([seconds, mode] { sharedCaptureCoordinator().startDelayedCapture(seconds, mode); });
}

} // namespace

StatusMenuCommands statusMenuCommands() {
    using Mode = CaptureCoordinator::CaptureMode;
    StatusMenuCommands commands;
    commands.regionCapture = task([] { sharedCaptureCoordinator().startRegionCapture(); });
    commands.windowCapture = task([] { sharedCaptureCoordinator().startWindowCapture(); });
    // Scrolling capture (plain and automatic) is not built yet: its rows stay disabled until
    // the coordinator has startScrollingCapture (mode absent for the plain row, auto for the
    // automatic one).
    commands.delayedRegion3s = delayed(3, Mode::region);
    commands.delayedRegion5s = delayed(5, Mode::region);
    commands.delayedRegion10s = delayed(10, Mode::region);
    commands.delayedWindow3s = delayed(3, Mode::window);
    commands.delayedWindow5s = delayed(5, Mode::window);
    // The screen recorder is not built yet: "Start Recording", "Pause/Resume Recording",
    // "Stop and Save" and "Cancel Recording" stay disabled until the coordinator has its
    // recording commands (start with a whole display, no audio, 30 frames per second, high
    // quality).
    // The URL dialog opens at once; its capture runs in a task of its own.
    commands.webPageCapture = [] { showURLCaptureDialog(); };
    commands.pasteFromClipboard = task([] { pasteFromClipboard(); });
    commands.importImage = task([] { importImage(); });
    commands.openHistory = task([] { HistoryWindowCoordinator::shared().showHistory(); });
    commands.openSettings = task([] { SettingsWindowCoordinator::shared().showSettings(); });
    // Ends the event loop without asking the windows first: the editor answers a close by
    // hiding (which would cancel a quit), and the termination steps still need its window.
    commands.quit = [] { QCoreApplication::exit(0); };
    return commands;
}

ApplicationMenuCommands applicationMenuCommands() {
    return {[] { sharedCaptureCoordinator().startRegionCapture(); },
            [] { sharedCaptureCoordinator().startWindowCapture(); }};
}

} // namespace lumadex
