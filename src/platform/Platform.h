#pragma once

#include <memory>

namespace lumadex {

class DisplayLayoutProtocol;
class GlobalHotkeyService;
class ScreenGrabberProtocol;
class ScreenStreamProtocol;
class SyntheticScrollService;
class WindowListSourceProtocol;

// The services of the display server the program talks to: screen grabs, the window list, the
// display layout, synthetic wheel scrolling and the global hot keys. The program builds one at
// start-up (the X11 one, or the null one without a display) and hands it to whoever needs these
// services; tests build their own. The platform outlives every holder of its services. GUI thread
// only.
class Platform {
public:
    virtual ~Platform();

    std::shared_ptr<ScreenGrabberProtocol> screenGrabber() const { return grabber_; }
    std::shared_ptr<WindowListSourceProtocol> windowListSource() const { return windows_; }
    std::shared_ptr<const DisplayLayoutProtocol> displayLayout() const { return layout_; }
    std::shared_ptr<SyntheticScrollService> syntheticScrollService() const { return scroll_; }
    virtual GlobalHotkeyService& hotkeyService() = 0;
    // A new screen stream (recording); one whose start always fails where there is no screen.
    virtual std::unique_ptr<ScreenStreamProtocol> makeScreenStream();

protected:
    Platform(std::shared_ptr<ScreenGrabberProtocol> grabber,
             std::shared_ptr<WindowListSourceProtocol> windows,
             std::shared_ptr<const DisplayLayoutProtocol> layout,
             std::shared_ptr<SyntheticScrollService> scroll);

private:
    std::shared_ptr<ScreenGrabberProtocol> grabber_;
    std::shared_ptr<WindowListSourceProtocol> windows_;
    std::shared_ptr<const DisplayLayoutProtocol> layout_;
    std::shared_ptr<SyntheticScrollService> scroll_;
};

// The platform of the running session: the X11 one on $DISPLAY, or the null one (said on
// stderr) when the X server cannot be reached. When the toolkit runs on X11 the X11 one connects
// at its first use, and a connection that fails then refuses every request.
std::unique_ptr<Platform> openPlatform();

} // namespace lumadex
