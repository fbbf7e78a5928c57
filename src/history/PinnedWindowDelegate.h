#pragma once

#include "history/WindowCloseDelegate.h"

#include <functional>

namespace lumadex {

// A close delegate for a pinned window that has no resizing delegate: reports the close once.
class PinnedWindowDelegate : public WindowCloseDelegate {
public:
    explicit PinnedWindowDelegate(std::function<void()> onClose) : onClose(std::move(onClose)) {}

    // Takes onClose out, marks itself invalidated and then calls it: at most one report, and a
    // close during the report does nothing.
    void windowWillClose() override;

    std::function<void()> onClose;
    bool isInvalidated = false;
};

} // namespace lumadex
