#pragma once

class QWindow;

namespace lumadex::DesktopWindowState {

// Asks the window manager to show the window on every virtual desktop (EWMH sticky, desktop
// 0xFFFFFFFF). Before the window is shown this sets the window's own hints, which the window
// manager reads when it maps the window; once shown it sends the change requests to the root
// window. Does nothing when the program does not run on X11.
void showOnAllDesktops(QWindow* window);

// Whether a compositing manager runs on the program's screen (the _NET_WM_CM_S0 selection has an
// owner): only then do translucent windows show what lies below them. False off X11.
bool hasCompositingManager();

} // namespace lumadex::DesktopWindowState
