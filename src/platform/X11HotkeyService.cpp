#include "platform/X11HotkeyService.h"

#include "platform/HotkeyKeyMap.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace lumadex {

namespace {

struct Grab {
    xcb_keycode_t keycode;
    std::uint16_t modifiers;
};

struct Registration {
    HotkeyIdentity identity;
    std::uint16_t modifiers; // without the lock modifiers
    std::vector<xcb_keycode_t> keycodes;
    std::vector<Grab> grabs; // every variant actually grabbed
};

} // namespace

struct X11HotkeyService::Private {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_key_symbols_t* keySymbols = nullptr;
    QSocketNotifier* notifier = nullptr;
    std::uint16_t numLockMask = HotkeyKeyMap::x11Mod2;
    std::map<HotkeyRegistration, Registration> registrations;
    HotkeyRegistration nextHandle = 1;

    // The modifier bit NumLock sits on in the current keyboard map (Mod2 on nearly every map).
    void findNumLockMask() {
        xcb_keycode_t* numLockCodes = xcb_key_symbols_get_keycode(keySymbols, XK_Num_Lock);
        if (numLockCodes == nullptr) {
            return;
        }
        xcb_get_modifier_mapping_reply_t* reply = xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr);
        if (reply != nullptr) {
            const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
            const int perModifier = reply->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8; ++modifier) {
                for (int i = 0; i < perModifier; ++i) {
                    const xcb_keycode_t code = map[modifier * perModifier + i];
                    for (xcb_keycode_t* k = numLockCodes; code != 0 && *k != XCB_NO_SYMBOL; ++k) {
                        if (*k == code) {
                            numLockMask = std::uint16_t(1u << modifier);
                        }
                    }
                }
            }
            std::free(reply);
        }
        std::free(numLockCodes);
    }

    std::uint16_t lockMasks() const { return HotkeyKeyMap::x11Lock | numLockMask; }

    bool grab(xcb_keycode_t keycode, std::uint16_t modifiers) {
        xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_grab_key_checked(connection, 1, root, modifiers, keycode,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error != nullptr) {
            std::free(error);
            return false;
        }
        return true;
    }

    void ungrab(const std::vector<Grab>& grabs) {
        for (const Grab& g : grabs) {
            xcb_ungrab_key(connection, g.keycode, root, g.modifiers);
        }
        xcb_flush(connection);
    }
};

X11HotkeyService::X11HotkeyService(const QByteArray& displayName, QObject* parent)
    : GlobalHotkeyService(parent), d_(std::make_unique<Private>()) {
    int screenNumber = 0;
    d_->connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(d_->connection) != 0) {
        std::fprintf(stderr, "[X11HotkeyService] Cannot connect to the X server; global hot keys "
                             "are off.\n");
        xcb_disconnect(d_->connection);
        d_->connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d_->connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    d_->root = screens.data->root;
    d_->keySymbols = xcb_key_symbols_alloc(d_->connection);
    d_->findNumLockMask();

    d_->notifier =
        new QSocketNotifier(xcb_get_file_descriptor(d_->connection), QSocketNotifier::Read, this);
    connect(d_->notifier, &QSocketNotifier::activated, this, &X11HotkeyService::readEvents);
}

X11HotkeyService::~X11HotkeyService() {
    if (d_->connection == nullptr) {
        return;
    }
    for (const auto& [handle, registration] : d_->registrations) {
        d_->ungrab(registration.grabs);
    }
    xcb_key_symbols_free(d_->keySymbols);
    xcb_disconnect(d_->connection);
}

bool X11HotkeyService::isConnected() const {
    return d_->connection != nullptr;
}

std::expected<HotkeyRegistration, HotkeyRegistrationError>
X11HotkeyService::registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                                 HotkeyIdentity identity) {
    if (d_->connection == nullptr) {
        return std::unexpected(HotkeyRegistrationError::noConnection);
    }
    const std::optional<std::uint32_t> keysym = HotkeyKeyMap::keysymForKeyCode(keyCode);
    if (!keysym) {
        return std::unexpected(HotkeyRegistrationError::unknownKeyCode);
    }
    Registration registration{identity, HotkeyKeyMap::x11ModifiersFor(modifiers), {}, {}};
    if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(d_->keySymbols, *keysym)) {
        for (xcb_keycode_t* k = codes; *k != XCB_NO_SYMBOL; ++k) {
            registration.keycodes.push_back(*k);
        }
        std::free(codes);
    }
    if (registration.keycodes.empty()) {
        return std::unexpected(HotkeyRegistrationError::keyNotOnKeyboard);
    }

    // The server lets a client grab a combination it already holds, which would merge the two
    // registrations: refuse it like a grab held by another client.
    for (const auto& [handle, existing] : d_->registrations) {
        if (existing.modifiers == registration.modifiers &&
            std::ranges::find_first_of(existing.keycodes, registration.keycodes) !=
                existing.keycodes.end()) {
            return std::unexpected(HotkeyRegistrationError::alreadyTaken);
        }
    }

    const std::uint16_t lockVariants[] = {0, HotkeyKeyMap::x11Lock, d_->numLockMask,
                                          std::uint16_t(HotkeyKeyMap::x11Lock | d_->numLockMask)};
    for (const xcb_keycode_t keycode : registration.keycodes) {
        for (const std::uint16_t locks : lockVariants) {
            const auto grabModifiers = std::uint16_t(registration.modifiers | locks);
            if (!d_->grab(keycode, grabModifiers)) {
                // All or nothing: a half-grabbed combination would fire only with some locks on.
                d_->ungrab(registration.grabs);
                return std::unexpected(HotkeyRegistrationError::alreadyTaken);
            }
            registration.grabs.push_back({keycode, grabModifiers});
        }
    }
    const HotkeyRegistration handle = d_->nextHandle++;
    d_->registrations.emplace(handle, std::move(registration));
    // Checking the grabs read from the connection; key presses queued meanwhile would not wake
    // the notifier, so look at the queue once more from the event loop.
    QMetaObject::invokeMethod(this, &X11HotkeyService::readEvents, Qt::QueuedConnection);
    return handle;
}

void X11HotkeyService::unregisterHotkey(HotkeyRegistration registration) {
    const auto found = d_->registrations.find(registration);
    if (found == d_->registrations.end()) {
        return;
    }
    d_->ungrab(found->second.grabs);
    d_->registrations.erase(found);
}

void X11HotkeyService::readEvents() {
    if (d_->connection == nullptr) {
        return;
    }
    // Collected first and announced afterwards, so a receiver may change the registrations.
    std::vector<HotkeyIdentity> pressed;
    while (xcb_generic_event_t* event = xcb_poll_for_event(d_->connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
            const auto modifiers = std::uint16_t(press->state & ~d_->lockMasks() & 0xff);
            for (const auto& [handle, registration] : d_->registrations) {
                if (registration.modifiers == modifiers &&
                    std::ranges::find(registration.keycodes, press->detail) !=
                        registration.keycodes.end()) {
                    pressed.push_back(registration.identity);
                }
            }
        } else if (type == XCB_MAPPING_NOTIFY) {
            xcb_refresh_keyboard_mapping(d_->keySymbols,
                                         reinterpret_cast<xcb_mapping_notify_event_t*>(event));
        }
        std::free(event);
    }
    for (const HotkeyIdentity& identity : pressed) {
        emit hotkeyPressed(identity);
    }
    if (xcb_connection_has_error(d_->connection) != 0) {
        std::fprintf(stderr, "[X11HotkeyService] Lost the connection to the X server; global hot "
                             "keys are off.\n");
        d_->notifier->setEnabled(false);
    }
}

} // namespace lumadex
