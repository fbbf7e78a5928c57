#pragma once

#include "capture/RecordingPresentation.h"
#include "recording/RecordingCountdownView.h"

#include <QPointer>

namespace lumadex {

// The countdown's window over the whole primary screen: above everything, never focused, and
// letting every click and scroll through to the windows below. Created on the first number and
// reused for the next ones. GUI thread only.
class RecordingCountdownWindow final : public RecordingCountdownWindowProtocol {
public:
    RecordingCountdownWindow() = default;
    ~RecordingCountdownWindow() override;

    bool showCount(int count) override;
    void hide() override;

    // The shown window; null while hidden.
    RecordingCountdownView* view() const { return view_; }

private:
    QPointer<RecordingCountdownView> view_;
};

} // namespace lumadex
