#include "history/PinnedWindowDelegate.h"

#include <utility>

namespace lumadex {

void PinnedWindowDelegate::windowWillClose() {
    if (isInvalidated) {
        return;
    }
    std::function<void()> report = std::exchange(onClose, nullptr);
    isInvalidated = true;
    if (report) {
        report();
    }
}

} // namespace lumadex
