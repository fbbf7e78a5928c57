#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <map>

namespace lumadex {

// Carbon modifier mask bits, as stored with every hot key.
namespace CarbonModifier {
inline constexpr std::int64_t command = 0x100;
inline constexpr std::int64_t shift = 0x200;
inline constexpr std::int64_t option = 0x800;
inline constexpr std::int64_t control = 0x1000;
} // namespace CarbonModifier

// One global hot key: a virtual key code (a key position; 0 is A on a US layout) and a Carbon
// modifier mask. Both are kept in their stored form; the platform layer maps them to X11.
struct HotkeyConfig {
    std::int64_t keyCode = 0;
    std::int64_t carbonModifiers = 0;

    bool operator==(const HotkeyConfig&) const = default;

    // "⌃⌥A": modifier symbols in the order ⌃ ⌥ ⇧ ⌘, then the key's name or "?".
    QString displayString() const;

    // Modifier conversions between this desktop's keyboard modifiers and the stored Carbon mask:
    // Ctrl ↔ control, Alt ↔ option, Shift ↔ shift, Meta (the Super key) ↔ command. Other
    // modifiers (keypad, group switch) are ignored.
    static std::int64_t carbonModifiersFromFlags(Qt::KeyboardModifiers flags);
    Qt::KeyboardModifiers modifierFlags() const;

    // Key code to display name: the 61 keys a hot key may use.
    static const std::map<std::int64_t, QString>& keyNames();
    // Key code to menu key-equivalent text for the same 61 keys.
    static const std::map<std::int64_t, QString>& keyEquivalents();
};

} // namespace lumadex
