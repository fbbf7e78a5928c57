#include "scrolling/ScrollingCaptureKeys.h"

#include <QString>
#include <cstdio>

namespace lumadex {

ScrollingCaptureKeys::ScrollingCaptureKeys(GlobalHotkeyService* service,
                                           std::function<void()> onReturn,
                                           std::function<void()> onEscape)
    : service_(service), onReturn_(std::move(onReturn)), onEscape_(std::move(onEscape)) {
    if (!service_) {
        return;
    }
    for (std::uint32_t keyCode : {returnKeyCode, escapeKeyCode}) {
        auto registration = service_->registerHotkey(keyCode, 0, {signature, keyCode});
        if (registration) {
            registrations_.push_back(*registration);
        } else {
            std::fprintf(stderr, "[ScrollingCaptureKeys] key %u not grabbed: %s\n", keyCode,
                         qPrintable(message(registration.error())));
        }
    }
    connect(service_, &GlobalHotkeyService::hotkeyPressed, this,
            &ScrollingCaptureKeys::handlePress);
}

ScrollingCaptureKeys::~ScrollingCaptureKeys() {
    if (service_) {
        for (HotkeyRegistration registration : registrations_) {
            service_->unregisterHotkey(registration);
        }
    }
}

void ScrollingCaptureKeys::handlePress(HotkeyIdentity identity) {
    if (identity.signature != signature) {
        return;
    }
    // A copy: the action may end the capture and with it this object.
    const std::function<void()> action = identity.id == returnKeyCode   ? onReturn_
                                         : identity.id == escapeKeyCode ? onEscape_
                                                                        : std::function<void()>{};
    if (action) {
        action();
    }
}

} // namespace lumadex
