#pragma once

#include "model/HotkeyConfig.h"

#include <QString>

namespace lumadex {

// A binding as a Linux desktop names it: "Ctrl+Alt+A", "Shift+Super+D", "Ctrl+Alt+Left".
// Modifiers in the order Ctrl, Alt, Shift, Super; "?" for a key the table lacks.
QString keyCapText(const HotkeyConfig& config);

} // namespace lumadex
