#pragma once

#include "model/HotkeyConfig.h"

#include <QKeySequence>
#include <QString>

namespace lumadex {

// The key sequence a menu item shows for a key-equivalent text (a lower-case letter, a digit or
// punctuation, "\r", "\t", " ", "\b", Escape, or one of the arrow and F1-F12 function-key
// characters U+F700 to U+F70F) with the given modifiers. Empty for any other text.
QKeySequence menuKeySequence(const QString& equivalent, Qt::KeyboardModifiers modifiers);

// The key sequence of a global hot key, shown beside its menu item: the key-equivalent text of
// its key code with the hot key's modifiers as this desktop names them. Empty when the key code
// is not one of the 61 keys a hot key may use; the item then shows no shortcut.
QKeySequence hotkeyKeySequence(const HotkeyConfig& hotkey);

} // namespace lumadex
