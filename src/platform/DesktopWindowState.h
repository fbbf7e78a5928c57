#pragma once

class QWindow;

namespace lumadex::DesktopWindowState {

// Asks the window manager to show the window on every virtual desktop (EWMH sticky, desktop
// 0xFFFFFFFF). Before the window is shown this sets the window's own hints, which the window
// manager reads when it maps the window; once shown it sends the change requests to the root
// window. Does nothing when the program does not run on X11.
void showOnAllDesktops(QWindow* window);

} // namespace lumadex::DesktopWindowState
