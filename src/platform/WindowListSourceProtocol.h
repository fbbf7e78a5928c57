#pragma once

#include "platform/WindowListEntry.h"

#include <optional>
#include <vector>

namespace lumadex {

// The on-screen windows, front-most first, without desktop backgrounds. Nothing when the
// window system gives no list.
class WindowListSourceProtocol {
public:
    virtual ~WindowListSourceProtocol() = default;
    virtual std::optional<std::vector<WindowListEntry>> onScreenWindows() = 0;
};

} // namespace lumadex
