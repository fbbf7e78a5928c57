// Hot-key display text, key tables and modifier conversions.
#include "model/HotkeyConfig.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using lumadex::HotkeyConfig;

TEST(HotkeyConfigDisplay, SymbolsInFixedOrderThenKeyName) {
    struct Case {
        std::int64_t code;
        std::int64_t modifiers;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, 0x1800, "⌃⌥A"}, Case{49, 0x1100, "⌃⌘Space"}, Case{10, 0x800, "⌥?"},
          Case{999, 0, "?"}, Case{111, 0x1b00, "⌃⌥⇧⌘F12"}, Case{126, 0x200, "⇧↑"}}) {
        EXPECT_EQ(HotkeyConfig({c.code, c.modifiers}).displayString(),
                  QString::fromUtf8(c.expected))
            << c.code;
    }
}

TEST(HotkeyConfigTables, SixtyOneKeysWithMatchingEquivalents) {
    const auto& names = HotkeyConfig::keyNames();
    const auto& equivalents = HotkeyConfig::keyEquivalents();
    EXPECT_EQ(names.size(), 61u);
    EXPECT_EQ(equivalents.size(), 61u);
    for (std::int64_t absent : {10, 39, 41, 42, 43, 44, 47, 50}) {
        EXPECT_EQ(names.count(absent), 0u) << absent;
    }
    EXPECT_EQ(equivalents.at(0), "a");
    EXPECT_EQ(equivalents.at(46), "m");
    EXPECT_EQ(equivalents.at(30), "]");
    EXPECT_EQ(equivalents.at(36), QString(QChar(u'\r')));
    EXPECT_EQ(equivalents.at(53), QString(QChar(u'\x1b')));
    EXPECT_EQ(equivalents.at(125), QString(QChar(u'\uF701')));
    EXPECT_EQ(equivalents.at(122), QString(QChar(u'\uF704')));
    EXPECT_EQ(equivalents.at(111), QString(QChar(u'\uF70F')));
    EXPECT_EQ(names.at(22), "6");
    EXPECT_EQ(names.at(23), "5");
}

TEST(HotkeyConfigModifiers, ConvertBothWaysIgnoringOtherFlags) {
    EXPECT_EQ(HotkeyConfig::carbonModifiersFromFlags(Qt::MetaModifier | Qt::ShiftModifier |
                                                     Qt::KeypadModifier),
              0x300);
    EXPECT_EQ(HotkeyConfig::carbonModifiersFromFlags(Qt::ControlModifier | Qt::AltModifier),
              0x1800);
    EXPECT_EQ(HotkeyConfig({0, 0x1800 | 0x4000}).modifierFlags(),
              Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(HotkeyConfig({0, 0x100}).modifierFlags(), Qt::KeyboardModifiers(Qt::MetaModifier));
}
