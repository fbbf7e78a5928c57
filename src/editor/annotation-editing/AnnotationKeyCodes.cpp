#include "editor/annotation-editing/AnnotationKeyCodes.h"

#include <QKeyEvent>
#include <array>

namespace lumadex::annotationKeys {

namespace {

struct KeyRow {
    Qt::Key qtKey;
    std::uint32_t keysym; // X11 keysym, as the xcb platform reports it as the native key
    std::uint16_t keyCode;
};

constexpr std::array<KeyRow, 5> keyRows{{
    {Qt::Key_Backspace, 0xff08 /* XK_BackSpace */, deleteKeyCode},
    {Qt::Key_Delete, 0xffff /* XK_Delete */, forwardDeleteKeyCode},
    {Qt::Key_Escape, 0xff1b /* XK_Escape */, escapeKeyCode},
    {Qt::Key_Left, 0xff51 /* XK_Left */, leftArrowKeyCode},
    {Qt::Key_Right, 0xff53 /* XK_Right */, rightArrowKeyCode},
}};

// The character of a printable ASCII Qt key, lower case for letters unless Shift is held.
std::optional<QChar> characterOfKey(int key, bool shift) {
    if (key < 0x20 || key > 0x7e) {
        return std::nullopt;
    }
    const QChar character(static_cast<char16_t>(key));
    return shift ? character : character.toLower();
}

} // namespace

bool isDeleteKeyCode(std::uint16_t code) {
    return code == deleteKeyCode || code == forwardDeleteKeyCode;
}

std::optional<std::uint16_t> keyCode(const QKeyEvent& event) {
    for (const KeyRow& row : keyRows) {
        if (event.key() == row.qtKey) {
            return row.keyCode;
        }
    }
    if (event.key() == 0 || event.key() == Qt::Key_unknown) {
        for (const KeyRow& row : keyRows) {
            if (event.nativeVirtualKey() == row.keysym) {
                return row.keyCode;
            }
        }
    }
    return std::nullopt;
}

std::optional<QChar> characterIgnoringModifiers(const QKeyEvent& event) {
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    // With Ctrl the text is a control character (Ctrl-A types U+0001), so the key names it.
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        return characterOfKey(event.key(), shift);
    }
    const QString text = event.text();
    if (!text.isEmpty()) {
        return text.front();
    }
    return characterOfKey(event.key(), shift);
}

} // namespace lumadex::annotationKeys
