#pragma once

#include "capture/CaptureError.h"
#include "capture/RegionCaptureOutcome.h"
#include "model/CapturedImage.h"

#include <expected>
#include <functional>

namespace lumadex {

// The two interactive captures. Each start reports exactly once, on the GUI thread, through its
// completion (possibly before the start returns, for a refused permission).
class ScreenCaptureServiceProtocol {
public:
    using RegionCompletion = std::function<void(std::expected<RegionCaptureOutcome, CaptureError>)>;
    using WindowCompletion = std::function<void(std::expected<CapturedImage, CaptureError>)>;

    virtual ~ScreenCaptureServiceProtocol() = default;
    virtual void startRegionCapture(RegionCompletion completion) = 0;
    virtual void startWindowCapture(WindowCompletion completion) = 0;
};

} // namespace lumadex
