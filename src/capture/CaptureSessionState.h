#pragma once

#include "capture/ScrollingCaptureError.h"

#include <optional>

namespace lumadex {

// Where one scrolling capture stands; `failed` carries its error.
struct CaptureSessionState {
    enum class Kind { idle, selectingRegion, capturing, stitching, completed, cancelled, failed };

    Kind kind = Kind::idle;
    std::optional<ScrollingCaptureError> error; // set for failed only

    CaptureSessionState(Kind k = Kind::idle) : kind(k) {} // NOLINT: a plain case converts
    static CaptureSessionState failed(ScrollingCaptureError e) {
        CaptureSessionState state(Kind::failed);
        state.error = std::move(e);
        return state;
    }

    friend bool operator==(const CaptureSessionState& a, const CaptureSessionState& b) = default;
};

} // namespace lumadex
