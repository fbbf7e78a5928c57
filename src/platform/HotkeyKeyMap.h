#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace lumadex::HotkeyKeyMap {

// The stored modifier mask bits.
inline constexpr std::uint32_t commandMask = 0x100;
inline constexpr std::uint32_t shiftMask = 0x200;
inline constexpr std::uint32_t optionMask = 0x800;
inline constexpr std::uint32_t controlMask = 0x1000;

// X11 core modifier bits (the key event state).
inline constexpr std::uint16_t x11Shift = 1 << 0;
inline constexpr std::uint16_t x11Lock = 1 << 1;
inline constexpr std::uint16_t x11Control = 1 << 2;
inline constexpr std::uint16_t x11Mod1 = 1 << 3; // Alt
inline constexpr std::uint16_t x11Mod2 = 1 << 4; // NumLock on most keyboard maps
inline constexpr std::uint16_t x11Mod4 = 1 << 6; // Super

struct KeyEntry {
    std::uint32_t keyCode; // stored virtual key code (a key position on a US layout)
    std::uint32_t keysym;  // the X keysym that key produces unshifted on a US layout
};

// Every key a hot key may use, in the US layout.
std::span<const KeyEntry> entries();

std::optional<std::uint32_t> keysymForKeyCode(std::uint32_t keyCode);

// The stored key code of the key that produces this keysym on a US layout, unshifted or with
// Shift held (XK_D and XK_exclam name the keys of d and 1); nothing for a key outside the table.
std::optional<std::uint32_t> keyCodeForKeysym(std::uint32_t keysym);

// control → Control, option → Mod1 (Alt), shift → Shift, command → Mod4 (Super). Other bits of
// the stored mask are ignored.
std::uint16_t x11ModifiersFor(std::uint32_t modifiers);

} // namespace lumadex::HotkeyKeyMap
