#pragma once

#include "capture/RecordingPresentation.h"
#include "recording/RecordingIndicatorState.h"
#include "recording/RecordingIndicatorView.h"

#include <QPointer>

namespace lumadex {

// Shows the recording indicator as a small window of its own: 16 points below the top of the
// primary screen's available area, centred, above other windows, on every desktop, never
// taking the keyboard focus. Updates change only what it shows, never where it is. GUI thread
// only.
class RecordingIndicatorPanel final : public RecordingIndicatorProtocol {
public:
    static constexpr int topInset = 16;

    RecordingIndicatorPanel() = default;
    ~RecordingIndicatorPanel() override;

    void showRecordingIndicator(double duration, bool isPaused,
                                RecordingIndicatorActions actions) override;
    void hideRecordingIndicator() override;

    // The shown window and its state; null while hidden.
    RecordingIndicatorView* view() const { return view_; }
    RecordingIndicatorState* state() const { return state_; }

private:
    QPointer<RecordingIndicatorState> state_;
    QPointer<RecordingIndicatorView> view_;
};

} // namespace lumadex
