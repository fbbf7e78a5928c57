#include "app/MenuActions.h"

#include "app/CoordinatorCommands.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/ImageSourceActions.h"
#include "app/SettingsWindowCoordinator.h"
#include "capture/CaptureCoordinator.h"

#include <QApplication>
#include <QPointer>

namespace lumadex {

namespace {

std::function<void()> delayed(CaptureCoordinator& coordinator, int seconds,
                              CaptureCoordinator::CaptureMode mode) {
    return task(on(coordinator, [seconds, mode](CaptureCoordinator& target) {
        target.startDelayedCapture(seconds, mode);
    }));
}

} // namespace

StatusMenuCommands statusMenuCommands(CaptureCoordinator& coordinator) {
    using Mode = CaptureCoordinator::CaptureMode;
    StatusMenuCommands commands;
    commands.regionCapture =
        task(on(coordinator, [](CaptureCoordinator& target) { target.startRegionCapture(); }));
    commands.windowCapture =
        task(on(coordinator, [](CaptureCoordinator& target) { target.startWindowCapture(); }));
    // The plain row leaves the mode to the settings; the automatic row always scrolls itself.
    commands.scrollingCapture =
        task(on(coordinator, [](CaptureCoordinator& target) { target.startScrollingCapture(); }));
    commands.automaticScrollingCapture = task(on(coordinator, [](CaptureCoordinator& target) {
        target.startScrollingCapture(ScrollingCaptureMode::automatic);
    }));
    commands.delayedRegion3s = delayed(coordinator, 3, Mode::region);
    commands.delayedRegion5s = delayed(coordinator, 5, Mode::region);
    commands.delayedRegion10s = delayed(coordinator, 10, Mode::region);
    commands.delayedWindow3s = delayed(coordinator, 3, Mode::window);
    commands.delayedWindow5s = delayed(coordinator, 5, Mode::window);
    commands.startRecording = task(on(coordinator, [](CaptureCoordinator& target) {
        target.startRecording(CaptureCoordinator::defaultRecordingConfiguration());
    }));
    commands.stopRecording =
        task(on(coordinator, [](CaptureCoordinator& target) { target.stopRecording(); }));
    commands.togglePauseRecording =
        task(on(coordinator, [](CaptureCoordinator& target) { target.togglePauseRecording(); }));
    commands.cancelRecording =
        task(on(coordinator, [](CaptureCoordinator& target) { target.cancelRecording(); }));
    // The URL dialog opens at once; its capture runs in a task of its own.
    commands.webPageCapture = on(coordinator, [](CaptureCoordinator& target) {
        showURLCaptureDialog(target, ImageSourceHooks::system());
    });
    commands.pasteFromClipboard = task(on(coordinator, [](CaptureCoordinator& target) {
        pasteFromClipboard(target, ImageSourceHooks::system());
    }));
    commands.importImage = task(on(coordinator, [](CaptureCoordinator& target) {
        importImage(target, ImageSourceHooks::system());
    }));
    commands.openHistory = task([] { HistoryWindowCoordinator::shared().showHistory(); });
    commands.openSettings = task([] { SettingsWindowCoordinator::shared().showSettings(); });
    commands.quit = quitLumadex;
    return commands;
}

void quitLumadex() {
    // Ends the event loop without asking the windows first: the editor answers a close by
    // hiding (which would cancel a quit), and the termination steps still need its window.
    QCoreApplication::exit(0);
}

ApplicationMenuCommands applicationMenuCommands(CaptureCoordinator& coordinator) {
    return {on(coordinator, [](CaptureCoordinator& target) { target.startRegionCapture(); }),
            on(coordinator, [](CaptureCoordinator& target) { target.startWindowCapture(); })};
}

} // namespace lumadex
