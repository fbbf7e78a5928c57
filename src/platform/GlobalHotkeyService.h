#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <expected>

namespace lumadex {

// Who a global hot key belongs to: a four-character owner signature (four ASCII bytes read as a
// big-endian number) and an id chosen by that owner. Press events carry it back.
struct HotkeyIdentity {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;

    bool operator==(const HotkeyIdentity&) const = default;

    static constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
        return (std::uint32_t(std::uint8_t(code[0])) << 24) |
               (std::uint32_t(std::uint8_t(code[1])) << 16) |
               (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
    }
};

// An opaque handle for one registered hot key; 0 is never handed out.
using HotkeyRegistration = std::uint64_t;

enum class HotkeyRegistrationError {
    noConnection,     // no X server to talk to
    unknownKeyCode,   // the stored key code has no key on this desktop
    keyNotOnKeyboard, // the key exists but the current keyboard map has no key for it
    alreadyTaken,     // another client (or this service) already holds the combination
};

QString message(HotkeyRegistrationError error);

// System-wide keyboard shortcuts that fire whichever application has the focus. Key codes and
// modifiers are given in their stored form: the desktop-independent virtual key codes of a US
// layout (0 = A, 49 = Space, 122 = F1, ...) and the stored modifier mask (command 0x100,
// shift 0x200, option 0x800, control 0x1000). Used on the GUI thread.
class GlobalHotkeyService : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~GlobalHotkeyService() override = default;

    // Grabs one combination. Fails when the key is unknown or another client holds it.
    virtual std::expected<HotkeyRegistration, HotkeyRegistrationError>
    registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyIdentity identity) = 0;
    // Releases one registration; unknown handles are ignored.
    virtual void unregisterHotkey(HotkeyRegistration registration) = 0;

signals:
    // A registered combination was pressed. Emitted from the event loop, never from inside
    // registerHotkey.
    void hotkeyPressed(lumadex::HotkeyIdentity identity);
};

} // namespace lumadex
