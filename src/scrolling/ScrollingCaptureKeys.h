#pragma once

#include "platform/GlobalHotkeyService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace lumadex {

// Return and Escape for the scrolling status panel while a capture runs. The panel never takes
// the keyboard focus (the window being scrolled keeps it), so both keys, without modifiers, are
// grabbed on the whole desktop like the hot keys, and released again when this object goes
// away. Keypad Enter is a different key and stays with the focused window.
class ScrollingCaptureKeys final : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t signature = HotkeyIdentity::fourCharCode("LMSC");
    static constexpr std::uint32_t returnKeyCode = 36;
    static constexpr std::uint32_t escapeKeyCode = 53;

    // Without a hot-key service nothing is grabbed. The actions may destroy this object.
    ScrollingCaptureKeys(GlobalHotkeyService* service, std::function<void()> onReturn,
                         std::function<void()> onEscape);
    ~ScrollingCaptureKeys() override;

    // Whether both keys were grabbed.
    bool isGrabbed() const { return registrations_.size() == 2; }

private:
    void handlePress(HotkeyIdentity identity);

    QPointer<GlobalHotkeyService> service_;
    std::function<void()> onReturn_;
    std::function<void()> onEscape_;
    std::vector<HotkeyRegistration> registrations_;
};

} // namespace lumadex
