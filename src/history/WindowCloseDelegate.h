#pragma once

namespace lumadex {

// What a pinned window tells its delegate when it is about to close. The window holds its
// delegate weakly; whoever installs one keeps it alive.
class WindowCloseDelegate {
public:
    virtual ~WindowCloseDelegate() = default;
    // Asked before the window closes; a pinned window may always close.
    virtual bool windowShouldClose() { return true; }
    // The window is closing.
    virtual void windowWillClose() = 0;
};

} // namespace lumadex
