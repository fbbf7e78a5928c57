#include "platform/KeyNames.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(KeyNames, DesignGlyphsReadAsLinuxKeyNames) {
    const struct {
        const char* design;
        KeyGlyphScope scope;
        const char* expected;
    } cases[] = {
        {"⌘Z", KeyGlyphScope::window, "Ctrl+Z"},
        {"⌘⇧Z", KeyGlyphScope::window, "Ctrl+Shift+Z"},
        {"⇧⌘Z", KeyGlyphScope::window, "Ctrl+Shift+Z"},
        {"⌫", KeyGlyphScope::window, "Delete"},
        {"⌘]", KeyGlyphScope::window, "Ctrl+]"},
        {"⌥Click", KeyGlyphScope::window, "Alt+Click"},
        {"⇧Resize", KeyGlyphScope::window, "Shift+Resize"},
        {"?", KeyGlyphScope::window, "?"},
        {"⌃⌘A", KeyGlyphScope::window, "Ctrl+Meta+A"},
        {"⌃⌥H", KeyGlyphScope::globalHotKey, "Ctrl+Alt+H"},
        {"⇧⌘D", KeyGlyphScope::globalHotKey, "Shift+Super+D"},
        {"", KeyGlyphScope::window, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linuxShortcutText(QString::fromUtf8(c.design), c.scope).toStdString(), c.expected)
            << c.design;
    }
}

} // namespace
} // namespace lumadex
