#pragma once

#include "capture/WindowInfo.h"

#include <variant>

namespace lumadex {

// What the window picker reports to the screen capture service.
struct WindowCaptureCancelled {};
struct WindowCaptureNotFound {};

using WindowCaptureResult = std::variant<WindowInfo, WindowCaptureCancelled, WindowCaptureNotFound>;

} // namespace lumadex
