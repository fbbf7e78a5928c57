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

    GlobalHotkeyService& hotkeyService() override;

private:
    std::unique_ptr<GlobalHotkeyService> hotkeys_;
};

} // namespace lumadex
