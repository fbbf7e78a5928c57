#pragma once

#include "model/AppSettings.h"

#include <QString>
#include <functional>

class QMenu;

namespace lumadex {

// What the tray menus' items do. An item whose command is empty is shown disabled: its command
// is not available in this build.
struct StatusMenuCommands {
    std::function<void()> regionCapture;
    std::function<void()> windowCapture;
    std::function<void()> scrollingCapture;
    std::function<void()> automaticScrollingCapture;
    std::function<void()> delayedRegion3s;
    std::function<void()> delayedRegion5s;
    std::function<void()> delayedRegion10s;
    std::function<void()> delayedWindow3s;
    std::function<void()> delayedWindow5s;
    std::function<void()> webPageCapture;
    std::function<void()> startRecording;
    std::function<void()> stopRecording;
    std::function<void()> togglePauseRecording;
    std::function<void()> cancelRecording;
    std::function<void()> pasteFromClipboard;
    std::function<void()> openHistory;
    std::function<void()> openSettings;
    std::function<void()> importImage;
    std::function<void()> quit;
};

// The running recording as the recording menu shows it.
struct RecordingMenuState {
    double duration = 0; // seconds
    bool isPaused = false;
};

// Appends the idle menu: every capture command, with the stored hot keys as shortcuts.
void buildIdleMenu(QMenu& menu, const AppSettings& settings, const StatusMenuCommands& commands);
// Appends the recording menu: the elapsed time, pause or resume, stop and save, cancel, quit.
void buildRecordingMenu(QMenu& menu, const AppSettings& settings, const RecordingMenuState& state,
                        const StatusMenuCommands& commands);

// A recording's length as "mm:ss" below an hour and "h:mm:ss" from an hour on, from the whole
// seconds of the duration (cut toward zero).
QString elapsedTimeText(double seconds);
// "● Recording  " followed by the elapsed time.
QString recordingMenuTitle(double seconds);

} // namespace lumadex
