#include "app/MenuKeyEquivalent.h"

#include <optional>

namespace lumadex {

namespace {

std::optional<int> qtKeyFor(char16_t c) {
    switch (c) {
    case u'\r':
        return Qt::Key_Return;
    case u'\t':
        return Qt::Key_Tab;
    case u' ':
        return Qt::Key_Space;
    case u'\b':
        return Qt::Key_Backspace;
    case u'\x1b':
        return Qt::Key_Escape;
    case u'\uF700':
        return Qt::Key_Up;
    case u'\uF701':
        return Qt::Key_Down;
    case u'\uF702':
        return Qt::Key_Left;
    case u'\uF703':
        return Qt::Key_Right;
    default:
        break;
    }
    if (c >= u'\uF704' && c <= u'\uF70F') {
        return Qt::Key_F1 + (c - u'\uF704');
    }
    if (c >= u'a' && c <= u'z') {
        return Qt::Key_A + (c - u'a');
    }
    // Digits and ASCII punctuation: Qt's key values are the characters themselves.
    if (c > u' ' && c < 0x7f && !(c >= u'A' && c <= u'Z')) {
        return int(c);
    }
    return std::nullopt;
}

} // namespace

QKeySequence menuKeySequence(const QString& equivalent, Qt::KeyboardModifiers modifiers) {
    if (equivalent.size() != 1) {
        return {};
    }
    const std::optional<int> key = qtKeyFor(equivalent.at(0).unicode());
    if (!key) {
        return {};
    }
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(*key)));
}

QKeySequence hotkeyKeySequence(const HotkeyConfig& hotkey) {
    const auto& table = HotkeyConfig::keyEquivalents();
    const auto found = table.find(hotkey.keyCode);
    if (found == table.end()) {
        return {};
    }
    return menuKeySequence(found->second, hotkey.modifierFlags());
}

} // namespace lumadex
