#pragma once

#include "platform/Platform.h"

#include <memory>

namespace lumadex {

class GlobalHotkeyService;

// The platform without a display server: every grab is refused, there are no windows and no
// displays, and no hot key can be registered. For a program started without X11 and for tests
// that need no screen.
class NullPlatform final : public Platform {
public:
    NullPlatform();
    ~NullPlatform() override;

    std::shared_ptr<ScreenGrabberProtocol> screenGrabber() override;
    std::shared_ptr<WindowListSourceProtocol> windowListSource() override;
    std::shared_ptr<const DisplayLayoutProtocol> displayLayout() override;
    GlobalHotkeyService& hotkeyService() override;

private:
    std::shared_ptr<ScreenGrabberProtocol> grabber_;
    std::shared_ptr<WindowListSourceProtocol> windows_;
    std::shared_ptr<const DisplayLayoutProtocol> layout_;
    std::unique_ptr<GlobalHotkeyService> hotkeys_;
};

} // namespace lumadex
