#pragma once

#include <QChar>
#include <QString>

namespace lumadex {

// Where a shortcut acts: inside a window (Command is Ctrl there) or as a global hot key grabbed on
// the root window (Control is Ctrl and Command is Super there).
enum class KeyGlyphScope { window, globalHotKey };

// The Linux name of a design modifier glyph ("⌘", "⌃", "⌥", "⇧") in that scope: "Ctrl", "Alt",
// "Shift" or "Super"; empty for any other character.
QString linuxModifierName(QChar glyph, KeyGlyphScope scope);

// A shortcut written with the design's glyphs ("⌘⇧Z", "⌥Click", "⌫") as a Linux user reads it
// ("Ctrl+Shift+Z", "Alt+Click", "Delete"): modifiers joined by "+" in the order Ctrl, Alt, Shift,
// Super, then the key. A text without glyphs comes back as it is ("V", "?").
QString linuxShortcutText(const QString& designText, KeyGlyphScope scope = KeyGlyphScope::window);

} // namespace lumadex
