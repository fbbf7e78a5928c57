#pragma once

#include <functional>

namespace lumadex {

// Everything a placed-annotation view asks of the document, as closures its builder supplies.
// A view never changes the document itself: every edit leaves it as a whole value with the same
// id through `onUpdate`. Absent optional closures leave their menu items in place, doing nothing.
template <typename Annotation> struct AnnotationViewClosures {
    std::function<void(const Annotation&)> onUpdate;
    std::function<void()> onSelect;
    std::function<void()> onDelete;
    std::function<void()> onBringToFront;
    std::function<void()> onSendToBack;
    // Once at the start and once at the end of every handle drag.
    std::function<void()> onResizeStart;
    std::function<void()> onResizeEnd;
    // Adds an independent copy beside the annotation (views with a "Duplicate" item).
    std::function<void()> onDuplicate;
    // Turns a rectangle into a circle and back ("Convert to..." of the shape views).
    std::function<void()> onConvert;
};

// Calls a closure when it was given. It runs a copy: a rebuild of the view the closure came from
// may replace the original while it runs.
inline void callIfPresent(const std::function<void()> closure) {
    if (closure) {
        closure();
    }
}

} // namespace lumadex
