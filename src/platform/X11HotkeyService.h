#pragma once

#include "platform/GlobalHotkeyService.h"

#include <QByteArray>
#include <memory>

namespace lumadex {

// Global hot keys through passive key grabs on the X root window. The service keeps a connection
// of its own to the X server (so a grab another client holds is refused to this one only), reads
// its key presses through a socket notifier, and grabs each combination four times: plain, with
// NumLock, with CapsLock and with both, so the lock keys never get in the way.
class X11HotkeyService final : public GlobalHotkeyService {
    Q_OBJECT

public:
    // displayName: an X display such as ":95"; empty means $DISPLAY.
    explicit X11HotkeyService(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11HotkeyService() override;

    bool isConnected() const;

    std::expected<HotkeyRegistration, HotkeyRegistrationError>
    registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                   HotkeyIdentity identity) override;
    void unregisterHotkey(HotkeyRegistration registration) override;

private:
    void readEvents();

    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace lumadex
