#pragma once

#include <memory>

namespace lumadex {

class DisplayLayoutProtocol;
class GlobalHotkeyService;
class ScreenGrabberProtocol;
class WindowListSourceProtocol;

// The services of the display server the program talks to: screen grabs, the window list, the
// display layout and the global hot keys. The program builds one at start-up (the X11 one, or
// the null one without a display) and hands it to whoever needs these services; tests build
// their own. The platform outlives every holder of its services. GUI thread only.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::shared_ptr<ScreenGrabberProtocol> screenGrabber() = 0;
    virtual std::shared_ptr<WindowListSourceProtocol> windowListSource() = 0;
    virtual std::shared_ptr<const DisplayLayoutProtocol> displayLayout() = 0;
    virtual GlobalHotkeyService& hotkeyService() = 0;
};

// The platform of the running session: the X11 one on $DISPLAY, or the null one (said on
// stderr) when the X server cannot be reached.
std::unique_ptr<Platform> openPlatform();

} // namespace lumadex
