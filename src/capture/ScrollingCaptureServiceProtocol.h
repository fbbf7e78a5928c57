#pragma once

#include "capture/CaptureSessionState.h"
#include "capture/ScrollingCaptureError.h"
#include "model/AppSettings.h"
#include "model/CapturedImage.h"

#include <expected>
#include <functional>
#include <optional>

namespace lumadex {

// The scrolling capture as the capture coordinator holds it. A start answers exactly once, on
// the GUI thread, through its completion: with the stitched image or with the error that ended
// the capture. The service itself lives in the scrolling folder; the program passes it in.
class ScrollingCaptureServiceProtocol {
public:
    using Result = std::expected<CapturedImage, ScrollingCaptureError>;
    using Completion = std::function<void(Result)>;
    using StateObserver = std::function<void(const CaptureSessionState&)>;

    virtual ~ScrollingCaptureServiceProtocol() = default;
    // Without a mode the stored setting decides.
    virtual void startScrollingCapture(std::optional<ScrollingCaptureMode> mode,
                                       Completion completion) = 0;
    // Stops the capture in progress and produces its image; answers its own completion only.
    virtual void stopScrollingCapture(Completion completion) = 0;
    virtual void cancelScrollingCapture() = 0;
    // Called after every state change the service makes, with the session's new state.
    virtual void setOnStateChanged(StateObserver observer) = 0;
};

} // namespace lumadex
