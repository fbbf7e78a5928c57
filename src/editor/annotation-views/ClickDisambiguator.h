#pragma once

#include <QTimer>
#include <functional>

namespace lumadex {

// Tells a single click from a double click on one item: a click counts as single only once the
// platform's double-click interval has passed without a second click; a double click cancels
// the pending single click, and the release that ends it is no click of its own.
class ClickDisambiguator {
public:
    ClickDisambiguator(std::function<void()> onSingleClick, std::function<void()> onDoubleClick);

    // A press and release without a drag.
    void clicked();
    // The second press of a double click.
    void doubleClicked();
    bool isSingleClickPending() const { return timer_.isActive(); }

private:
    std::function<void()> onSingleClick_;
    std::function<void()> onDoubleClick_;
    QTimer timer_;
    bool swallowNextClick_ = false;
};

} // namespace lumadex
