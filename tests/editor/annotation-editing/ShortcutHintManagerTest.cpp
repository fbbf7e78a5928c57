#include "QtPrinters.h"

#include "TempDir.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lumadex {
namespace {

// A manager over a defaults file of its own; `reopen` builds a fresh store and manager over the
// same file, as the next launch does.
class ShortcutHintManagerTest : public ::testing::Test {
protected:
    ShortcutHintManager& reopen() {
        manager.reset();
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.ini")));
        manager = std::make_unique<ShortcutHintManager>(*defaults);
        return *manager;
    }
    void store(const QString& key, const QByteArray& document) {
        UserDefaults(dir.filePath(QStringLiteral("defaults.ini"))).setData(key, document);
    }
    std::optional<QByteArray> stored(const QString& key) const { return defaults->data(key); }

    test::TempDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ShortcutHintManager> manager;
};

TEST_F(ShortcutHintManagerTest, AFirstLaunchStartsEmptyWithTipsOnAndWritesNothing) {
    ShortcutHintManager& hints = reopen();
    EXPECT_TRUE(hints.usedShortcuts().isEmpty());
    EXPECT_TRUE(hints.hintsEnabled());
    EXPECT_TRUE(hints.dismissedHints().isEmpty());
    EXPECT_FALSE(defaults->contains(ShortcutHintManager::usedShortcutsKey));
    EXPECT_FALSE(defaults->contains(ShortcutHintManager::hintsEnabledKey));
    EXPECT_FALSE(defaults->contains(ShortcutHintManager::dismissedHintsKey));
}

TEST_F(ShortcutHintManagerTest, UsedShortcutsAreStoredOnceAndReadBackByTheNextManager) {
    ShortcutHintManager& hints = reopen();
    QSignalSpy changed(&hints, &ShortcutHintManager::usedShortcutsChanged);
    hints.recordShortcutUsage(QStringLiteral("V"));
    const auto afterFirst = stored(ShortcutHintManager::usedShortcutsKey);
    hints.recordShortcutUsage(QStringLiteral("V"));
    hints.recordShortcutUsage(QStringLiteral("R"));
    EXPECT_EQ(changed.count(), 2);
    ASSERT_TRUE(afterFirst);
    EXPECT_EQ(nlohmann::json::parse(afterFirst->toStdString()), nlohmann::json::array({"V"}));

    const ShortcutHintManager& next = reopen();
    EXPECT_EQ(next.usedShortcuts(), (QSet<QString>{QStringLiteral("V"), QStringLiteral("R")}));
}

TEST_F(ShortcutHintManagerTest, TipsSwitchedOffStayOffAndAreWrittenAgain) {
    store(ShortcutHintManager::hintsEnabledKey, "false");
    ShortcutHintManager& hints = reopen();
    EXPECT_FALSE(hints.hintsEnabled());
    EXPECT_EQ(defaults->boolValue(ShortcutHintManager::hintsEnabledKey), false);
    hints.setHintsEnabled(true);
    EXPECT_TRUE(reopen().hintsEnabled());
}

TEST_F(ShortcutHintManagerTest, DismissedTipsAreReadAndLeftAsStored) {
    store(ShortcutHintManager::dismissedHintsKey, R"(["undo","selectTool"])");
    const ShortcutHintManager& hints = reopen();
    EXPECT_TRUE(hints.isHintDismissed(QStringLiteral("undo")));
    EXPECT_FALSE(hints.isHintDismissed(QStringLiteral("redo")));
}

TEST_F(ShortcutHintManagerTest, GarbageIsKeptAsideIgnoredAndReplacedByTheNextWrite) {
    const struct {
        const char* name;
        QByteArray document;
    } cases[] = {
        {"not JSON", "{{garbage"},
        {"an object", R"({"V":true})"},
        {"an array with a number", R"(["V",3])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(ShortcutHintManager::usedShortcutsKey, c.document);
        store(ShortcutHintManager::hintsEnabledKey, "\"maybe\"");
        store(ShortcutHintManager::dismissedHintsKey, c.document);
        ShortcutHintManager& hints = reopen();
        EXPECT_TRUE(hints.usedShortcuts().isEmpty());
        EXPECT_TRUE(hints.dismissedHints().isEmpty());
        EXPECT_TRUE(hints.hintsEnabled());
        EXPECT_EQ(defaults->boolValue(ShortcutHintManager::hintsEnabledKey), true);
        EXPECT_EQ(stored(ShortcutHintManager::usedShortcutsKey + QStringLiteral(".unreadable")),
                  c.document);

        hints.recordShortcutUsage(QStringLiteral("E"));
        EXPECT_EQ(reopen().usedShortcuts(), QSet<QString>{QStringLiteral("E")});
        EXPECT_EQ(stored(ShortcutHintManager::dismissedHintsKey), c.document) << "never written";
        defaults->remove(ShortcutHintManager::usedShortcutsKey);
    }
}

TEST(ShortcutHintTablesTest, TheCheatSheetHasTwentyFourRowsInOrder) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    const ShortcutHintManager hints(defaults);
    using Category = ShortcutInfo::ShortcutCategory;
    const std::vector<ShortcutInfo> expected{
        {"tool_select", "V", "Select", Category::tools},
        {"tool_arrow", "A", "Arrow", Category::tools},
        {"tool_measurement", "M", "Measurement", Category::tools},
        {"tool_rectangle", "R", "Rectangle", Category::tools},
        {"tool_circle", "O", "Circle", Category::tools},
        {"tool_text", "T", "Text", Category::tools},
        {"tool_number", "N", "Number", Category::tools},
        {"tool_brush", "B", "Brush", Category::tools},
        {"tool_highlighter", "H", "Highlighter", Category::tools},
        {"tool_blur", "U", "Blur", Category::tools},
        {"tool_eraser", "E", "Eraser", Category::tools},
        {"undo", "⌘Z", "Undo", Category::editing},
        {"redo", "⌘⇧Z", "Redo", Category::editing},
        {"delete", "⌫", "Delete selected", Category::editing},
        {"copy", "⌘C", "Copy to clipboard", Category::editing},
        {"selectAll", "⌘A", "Select all annotations", Category::selection},
        {"bringToFront", "⌘]", "Bring to front", Category::selection},
        {"sendToBack", "⌘[", "Send to back", Category::selection},
        {"cycleSelection", "⌥Click", "Cycle through overlapping", Category::selection},
        {"multiSelect", "⇧Click", "Add to selection", Category::selection},
        {"eyedropper", "I", "Color picker", Category::view},
        {"showShortcuts", "?", "Show shortcuts", Category::view},
        {"constrainShape", "⇧Drag", "Constrain to square/45°", Category::view},
        {"aspectRatio", "⇧Resize", "Maintain aspect ratio", Category::view},
    };
    EXPECT_EQ(hints.allShortcuts(), expected);
}

TEST(ShortcutHintTablesTest, ActionsToolLettersAndTipsAgree) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    const ShortcutHintManager hints(defaults);
    ASSERT_EQ(ShortcutHintManager::actions().size(), 17u);
    EXPECT_EQ(hints.hintForAction(QStringLiteral("redo")),
              QStringLiteral("Tip: Press ⌘⇧Z to redo"));
    EXPECT_EQ(hints.shortcutForAction(QStringLiteral("eyedropper")), QStringLiteral("I"));
    EXPECT_EQ(hints.hintForAction(QStringLiteral("measurementTool")), QString());
    // Every tool action's shortcut is its tool's letter, with the tip naming the tool.
    for (AnnotationTool tool : allAnnotationTools) {
        if (tool == AnnotationTool::measurement) {
            continue; // its key works, but no tip names it
        }
        const QString action = id(tool) + QStringLiteral("Tool");
        EXPECT_EQ(hints.shortcutForAction(action), shortcutKey(tool)) << action;
        EXPECT_EQ(hints.hintForAction(action), QStringLiteral("Tip: Press %1 to switch to %2 tool")
                                                   .arg(*shortcutKey(tool), displayName(tool)));
    }
    EXPECT_EQ(hints.toolDescription(AnnotationTool::select),
              QStringLiteral("Select and move annotations"));
    EXPECT_EQ(hints.toolDescription(AnnotationTool::eraser), QStringLiteral("Erase annotations"));
}

} // namespace
} // namespace lumadex
