#pragma once

#include <QChar>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace lumadex::annotationKeys {

// The editor's keys are named by the virtual key codes of a US keyboard, as the stored hot keys
// are: 51 Delete (backspace), 117 forward delete, 53 Escape, 123 and 124 the left and right
// arrows.
inline constexpr std::uint16_t deleteKeyCode = 51;
inline constexpr std::uint16_t forwardDeleteKeyCode = 117;
inline constexpr std::uint16_t escapeKeyCode = 53;
inline constexpr std::uint16_t leftArrowKeyCode = 123;
inline constexpr std::uint16_t rightArrowKeyCode = 124;

// True for Delete (51) and forward delete (117) only.
bool isDeleteKeyCode(std::uint16_t keyCode);

// The virtual key code of the event's key, found by its Qt key or else by its X keysym; none for
// a key the editor does not name by code.
std::optional<std::uint16_t> keyCode(const QKeyEvent& event);

// The first character the key types with Shift applied but without Ctrl, Alt or Meta: "r" for
// R, "R" for Shift-R, "]" for Ctrl-], "?" for Shift-/. Control characters that the key itself
// types (Escape) count; none for keys that type nothing (arrows, function keys).
std::optional<QChar> characterIgnoringModifiers(const QKeyEvent& event);

} // namespace lumadex::annotationKeys
