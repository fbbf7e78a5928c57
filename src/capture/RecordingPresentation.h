#pragma once

#include <functional>

namespace lumadex {

// What the indicator's three buttons run.
struct RecordingIndicatorActions {
    std::function<void()> onPauseResume;
    std::function<void()> onStop;
    std::function<void()> onCancel;
};

// The floating pill that shows a running recording. The recording folder builds it; the
// program hands it to the capture coordinator, which is its only caller. GUI thread only.
class RecordingIndicatorProtocol {
public:
    virtual ~RecordingIndicatorProtocol() = default;
    // Creates the indicator on the first call; later calls only update the time, the paused
    // state and the actions, so an indicator the user moved stays where it is.
    virtual void showRecordingIndicator(double duration, bool isPaused,
                                        RecordingIndicatorActions actions) = 0;
    // Closes the indicator; nothing happens when none is shown.
    virtual void hideRecordingIndicator() = 0;
};

// The window that shows the countdown's number before a recording starts. GUI thread only.
class RecordingCountdownWindowProtocol {
public:
    virtual ~RecordingCountdownWindowProtocol() = default;
    // Shows the number, creating the window on the first call. False when there is no screen
    // to show it on (nothing is shown then).
    virtual bool showCount(int count) = 0;
    // Closes the window; nothing happens when none is shown.
    virtual void hide() = 0;
};

} // namespace lumadex
