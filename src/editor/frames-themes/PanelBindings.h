#pragma once

#include "model/MockupSettings.h"

#include <functional>

namespace lumadex {

// One published value of the editor as a panel sees it: read it, and store a new value (which
// publishes it, so the canvas follows, but takes no undo snapshot).
template <class T> struct EditorValue {
    std::function<T()> get;
    std::function<void(T)> set;
};

// What the frame panel edits: the frame style and its scale, and the editor's undo snapshot.
struct FramePanelBindings {
    EditorValue<FrameStyle> frameStyle;
    EditorValue<double> frameScale;
    std::function<void()> saveState;
};

// What the mockup panel edits: the card's corner radius and shadow.
struct MockupPanelBindings {
    EditorValue<MockupSettings> mockup;
    std::function<void()> saveState;
};

} // namespace lumadex
