// The stored key codes and modifier masks, mapped to X keysyms and modifiers of a US layout.
#include "platform/HotkeyKeyMap.h"
#include "QtPrinters.h"
#include "XkeyNames.h"
#include "model/HotkeyConfig.h"

#include <gtest/gtest.h>

namespace map = lumadex::HotkeyKeyMap;

TEST(HotkeyKeyMap, EveryDisplayKeyMapsToItsUsLayoutKeysym) {
    const auto& names = lumadex::HotkeyConfig::keyNames();
    ASSERT_EQ(names.size(), 61u);
    for (const auto& [code, name] : names) {
        const std::optional<lumadex::test::XKey> expected = lumadex::test::xKeyForDisplayName(name);
        ASSERT_TRUE(expected.has_value()) << name;
        EXPECT_EQ(map::keysymForKeyCode(std::uint32_t(code)), expected->keysym)
            << "key code " << code << " " << name;
    }
}

TEST(HotkeyKeyMap, PunctuationAndNavigationKeysOutsideTheDisplayTable) {
    struct Case {
        std::uint32_t code;
        std::uint32_t keysym;
    };
    for (const Case& c :
         {Case{39, 0x27}, Case{41, 0x3b}, Case{42, 0x5c}, Case{43, 0x2c}, Case{44, 0x2f},
          Case{47, 0x2e}, Case{50, 0x60}, Case{115, 0xff50}, Case{119, 0xff57}, Case{116, 0xff55},
          Case{121, 0xff56}, Case{117, 0xffff}}) {
        EXPECT_EQ(map::keysymForKeyCode(c.code), c.keysym) << c.code;
    }
    for (std::uint32_t unknown : {10u, 52u, 127u, 1000u}) {
        EXPECT_EQ(map::keysymForKeyCode(unknown), std::nullopt) << unknown;
    }
}

TEST(HotkeyKeyMap, ModifierMasks) {
    struct Case {
        std::uint32_t stored;
        std::uint16_t x11;
    };
    // Shift 1, Control 4, Mod1 (Alt) 8, Mod4 (Super) 64.
    for (const Case& c :
         {Case{0, 0}, Case{0x1800, 4 | 8}, Case{0x100, 64}, Case{0x200, 1},
          Case{0x1b00, 1 | 4 | 8 | 64}, Case{0x1000 | 0x10000, 4}, Case{0x0400, 0}}) {
        EXPECT_EQ(map::x11ModifiersFor(c.stored), c.x11) << std::hex << c.stored;
    }
}

TEST(HotkeyKeyMap, AKeysymPressedWithOrWithoutShiftNamesItsStoredKey) {
    struct Case {
        std::uint32_t keysym;
        std::optional<std::uint32_t> code;
    };
    // 0x64 d, 0x44 D, 0x21 ! (Shift+1), 0x3f ? (Shift+/), 0xfe20 Shift+Tab, 0xff1b Escape,
    // 0xffbe F1, 0xe9 é (no key of the table), 0x1008ff13 a media key.
    for (const Case& c : {Case{0x64, 2}, Case{0x44, 2}, Case{0x21, 18}, Case{0x3f, 44},
                          Case{0xfe20, 48}, Case{0xff1b, 53}, Case{0xffbe, 122},
                          Case{0xe9, std::nullopt}, Case{0x1008ff13, std::nullopt}}) {
        EXPECT_EQ(map::keyCodeForKeysym(c.keysym), c.code) << std::hex << c.keysym;
    }
    // Every key of the table comes back to its own code.
    for (const map::KeyEntry& entry : map::entries()) {
        EXPECT_EQ(map::keyCodeForKeysym(entry.keysym), entry.keyCode) << entry.keyCode;
    }
}
