#pragma once

#include <functional>

class QSlider;

namespace lumadex {

// Connects a slider to an edited value: every position the user moves it to is written at once
// (so the canvas follows a drag live), and each gesture ends with one `commit` (one undo step):
// the release of a drag that moved it, or every single step taken with a click, the keys or the
// wheel. Positions set from outside under a QSignalBlocker write nothing.
void connectSliderGesture(QSlider* slider, std::function<void(int position)> write,
                          std::function<void()> commit);

} // namespace lumadex
