#pragma once

namespace lumadex {

// Whether the program shows as a regular application (a window on the taskbar) or lives in the
// tray only.
enum class ActivationPolicy { regular, accessory };

// On X11 a shown top-level window is on the taskbar by itself and hidden windows are not, so the
// switch only remembers the policy and keeps the program alive without windows; it is the one
// place that would change if the desktop needed more.
void setActivationPolicy(ActivationPolicy policy);
ActivationPolicy activationPolicy();

} // namespace lumadex
