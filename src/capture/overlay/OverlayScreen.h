#pragma once

#include "platform/ScreenDisplay.h"

class QScreen;

namespace lumadex {

class ScreenSnapshotProvider;

// The screen under the pointer; the primary one when none is; null without screens.
QScreen* screenUnderMouse();

// The display record of a toolkit screen; built from the screen itself when the desktop's
// layout does not list it.
ScreenDisplay displayOf(const ScreenSnapshotProvider& provider, QScreen* screen);

} // namespace lumadex
