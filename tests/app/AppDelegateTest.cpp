// What the application delegate stores at termination, and the key equivalents the menus show.
#include "app/AppDelegate.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "app/MenuKeyEquivalent.h"
#include "platform/UserDefaults.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(EditorWindowFrame, StoredWithABottomLeftOriginAsFrameText) {
    const struct {
        QRect frame;
        double primaryHeight;
        const char* text;
    } cases[] = {
        {{360, 140, 1200, 800}, 1080, "{{360, 140}, {1200, 800}}"},
        {{0, 0, 1200, 800}, 1080, "{{0, 280}, {1200, 800}}"},
        {{-100, 900, 1200, 822}, 1080, "{{-100, -642}, {1200, 822}}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editorWindowFrameText(c.frame, c.primaryHeight), QString::fromLatin1(c.text));
    }
}

TEST(EditorWindowFrame, WrittenOnlyWhenAnEditorWindowExists) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    defaults.setString("EditorWindowFrame", "{{1, 2}, {3, 4}}");
    storeEditorWindowFrame(defaults, nullptr);
    EXPECT_EQ(defaults.stringValue("EditorWindowFrame"), QStringLiteral("{{1, 2}, {3, 4}}"));

    QWidget window;
    window.setGeometry(10, 20, 300, 200);
    storeEditorWindowFrame(defaults, &window);
    const std::optional<QString> stored = defaults.stringValue("EditorWindowFrame");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->endsWith("{300, 200}}")) << *stored;
    EXPECT_EQ(UserDefaults(dir.filePath("defaults.ini")).stringValue("EditorWindowFrame"), stored)
        << "on disk at once";
}

TEST(MenuKeyEquivalent, HotKeysShowTheirKeyWithTheDesktopsModifiers) {
    const std::int64_t ctrlAlt = CarbonModifier::control | CarbonModifier::option;
    const struct {
        HotkeyConfig hotkey;
        const char* shown;
    } cases[] = {
        {{0, ctrlAlt}, "Ctrl+Alt+A"},
        {{15, ctrlAlt}, "Ctrl+Alt+R"},
        {{29, CarbonModifier::command}, "Meta+0"},
        {{24, CarbonModifier::shift}, "Shift+="},
        {{36, 0}, "Return"},
        {{48, 0}, "Tab"},
        {{49, 0}, "Space"},
        {{51, 0}, "Backspace"},
        {{53, 0}, "Esc"},
        {{126, 0}, "Up"},
        {{123, 0}, "Left"},
        {{122, 0}, "F1"},
        {{111, CarbonModifier::control}, "Ctrl+F12"},
        {{10, ctrlAlt}, ""}, // not one of the keys a hot key may use
        {{200, ctrlAlt}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hotkeyKeySequence(c.hotkey).toString(QKeySequence::PortableText),
                  QString::fromUtf8(c.shown))
            << c.hotkey.keyCode;
    }
    EXPECT_TRUE(menuKeySequence(QStringLiteral("ab"), Qt::ControlModifier).isEmpty());
}

} // namespace
} // namespace lumadex
