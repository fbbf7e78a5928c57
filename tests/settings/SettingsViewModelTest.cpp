// The settings window's model: debounced, merging saves that the hot keys follow, the
// language for the next start, launch at login, theme deletion and the shortcut conflicts.
#include "SettingsTestDoubles.h"

#include "QtPrinters.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::SettingsFixture;

class SettingsViewModelTest : public testing::Test, protected SettingsFixture {
protected:
    void setLimit(SettingsViewModel& vm, std::int64_t limit) {
        vm.editSettings([limit](AppSettings& s) { s.historyRetentionLimit = limit; });
    }
};

TEST_F(SettingsViewModelTest, TheThemesTheEditorSavedAreListedAndDeleted) {
    Theme kept = Theme::builtInThemes().at(0);
    kept.name = QStringLiteral("Kept");
    Theme dropped = Theme::builtInThemes().at(1);
    dropped.name = QStringLiteral("Dropped");
    ASSERT_TRUE(themes.saveTheme(kept));
    ASSERT_TRUE(themes.saveTheme(dropped));

    auto vm = makeViewModel();
    ASSERT_EQ(vm->cachedThemes().size(), 2u) << "the settings window lists the saved themes";
    vm->deleteTheme(dropped);
    ASSERT_EQ(vm->cachedThemes().size(), 1u);
    EXPECT_EQ(vm->cachedThemes()[0].name, QStringLiteral("Kept"));
    EXPECT_EQ(themes.loadThemes().size(), 1u) << "the delete reached the store";
    EXPECT_FALSE(vm->errorMessage());
}

TEST_F(SettingsViewModelTest, OpeningSavesNothing) {
    auto vm = makeViewModel();
    clock.advance(5000);
    vm.reset();
    EXPECT_TRUE(store.saves.empty());
    EXPECT_TRUE(hotkeys.updates.empty());
}

TEST_F(SettingsViewModelTest, TwoChangesInOneQuietPeriodSaveOnceWithTheSecondValue) {
    auto vm = makeViewModel();
    setLimit(*vm, 200);
    clock.advance(100);
    setLimit(*vm, 500);
    clock.advance(299);
    EXPECT_TRUE(store.saves.empty()) << "the second change pushed the save back";
    clock.advance(1);
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.saves[0].historyRetentionLimit, 500);
    EXPECT_EQ(hotkeys.updates.size(), 1u);
}

TEST_F(SettingsViewModelTest, AChangeAndItsUndoAfterASaveOfThatValueSaveNothing) {
    auto vm = makeViewModel();
    setLimit(*vm, 200);
    clock.advance(300);
    ASSERT_EQ(store.saves.size(), 1u);
    setLimit(*vm, 500);
    clock.advance(100);
    setLimit(*vm, 200);
    clock.advance(1000);
    EXPECT_EQ(store.saves.size(), 1u);
}

TEST_F(SettingsViewModelTest, RestoringDefaultShortcutsIsOneSaveAndOneHotkeyUpdate) {
    store.stored.windowCaptureHotkey = {2, 0x300};
    auto vm = makeViewModel();
    QSignalSpy published(vm.get(), &SettingsViewModel::settingsChanged);
    vm->restoreDefaultShortcuts();
    EXPECT_EQ(published.size(), 5) << "five separate changes";
    clock.advance(300);
    ASSERT_EQ(store.saves.size(), 1u);
    ASSERT_EQ(hotkeys.updates.size(), 1u);
    EXPECT_EQ(hotkeys.updates[0].windowCaptureHotkey, (HotkeyConfig{13, 0x1800}));
}

TEST_F(SettingsViewModelTest, AChangeStillWaitingWhenTheWindowClosesIsSaved) {
    auto vm = makeViewModel();
    setLimit(*vm, 1000);
    clock.advance(100);
    vm.reset();
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.stored.historyRetentionLimit, 1000);
    EXPECT_EQ(hotkeys.updates.size(), 1u);
}

TEST_F(SettingsViewModelTest, AValueStoredElsewhereWhileOpenSurvivesTheWindowsSave) {
    auto vm = makeViewModel();
    // The translator stores its last target language while the window is open.
    store.stored.lastTranslationTargetLanguageIdentifier = QStringLiteral("es");
    setLimit(*vm, 500);
    clock.advance(300);
    EXPECT_EQ(store.stored.lastTranslationTargetLanguageIdentifier, QStringLiteral("es"));
    EXPECT_EQ(store.stored.historyRetentionLimit, 500);
    // The working copy keeps the unclamped value; the store clamps its own.
    setLimit(*vm, 5);
    clock.advance(300);
    EXPECT_EQ(vm->settings().historyRetentionLimit, 5);
    EXPECT_EQ(store.stored.historyRetentionLimit, 10);
}

TEST_F(SettingsViewModelTest, TheLanguageIsKeptForTheNextStartAndAsksForARestart) {
    auto vm = makeViewModel();
    vm->updateLanguage(AppLanguage::de);
    EXPECT_EQ(defaults.data("AppleLanguages"), QByteArray(R"(["de"])"));
    EXPECT_TRUE(vm->needsRestart());
    EXPECT_EQ(vm->settings().appLanguage, AppLanguage::de);
    vm->setNeedsRestart(false);

    vm->updateLanguage(AppLanguage::ptPT);
    EXPECT_EQ(defaults.data("AppleLanguages"), QByteArray(R"(["pt-PT"])"));
    vm->setNeedsRestart(false);
    vm->updateLanguage(AppLanguage::system);
    EXPECT_FALSE(defaults.contains("AppleLanguages")) << "removed, not an empty array";
    EXPECT_TRUE(vm->needsRestart()) << "every choice asks again";
    clock.advance(300);
    EXPECT_EQ(store.stored.appLanguage, AppLanguage::system);
}

TEST_F(SettingsViewModelTest, LaunchAtLoginWritesTheEntryOrFlipsBackWithTheReason) {
    auto vm = makeViewModel();
    vm->setLaunchAtLogin(true);
    EXPECT_TRUE(QFile::exists(home.filePath("config/autostart/lumadex.desktop")));
    EXPECT_TRUE(vm->settings().launchAtLogin);
    vm->setLaunchAtLogin(false);
    EXPECT_FALSE(QFile::exists(home.filePath("config/autostart/lumadex.desktop")));

    LaunchAtLogin blocked(home.touch("blocked/autostart"), "/usr/bin/lumadex");
    auto failing = std::make_unique<SettingsViewModel>(
        SettingsViewModelServices{store, themes, hotkeys, defaults, blocked, {}, &clock});
    QSignalSpy errors(failing.get(), &SettingsViewModel::errorMessageChanged);
    failing->setLaunchAtLogin(true);
    EXPECT_FALSE(failing->settings().launchAtLogin) << "the switch flips back";
    ASSERT_TRUE(failing->errorMessage().has_value());
    EXPECT_TRUE(failing->errorMessage()->startsWith("Failed to set launch at login: "));
    EXPECT_GT(failing->errorMessage()->size(), 31) << "with the reason";
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(SettingsViewModelTest, AFailedThemeDeleteIsReportedAndKeepsTheList) {
    auto vm = makeViewModel();
    Theme theme;
    theme.id = QUuid::fromString(QStringLiteral("{12345678-1234-1234-1234-123456789ABC}"));
    vm->deleteTheme(theme);
    ASSERT_TRUE(vm->errorMessage().has_value());
    EXPECT_TRUE(vm->errorMessage()->startsWith("Failed to delete preset: Theme not found: "))
        << vm->errorMessage()->toStdString();
    EXPECT_TRUE(vm->cachedThemes().empty());
}

TEST_F(SettingsViewModelTest, ChoosingASaveFolderWritesItUnlessCancelled) {
    auto vm = makeViewModel();
    const QString before = vm->settings().defaultSavePath;
    vm->chooseDefaultSavePath();
    EXPECT_EQ(vm->settings().defaultSavePath, before);
    chosenFolder = QStringLiteral("/srv/shots");
    vm->chooseDefaultSavePath();
    EXPECT_EQ(vm->settings().defaultSavePath, "/srv/shots");
}

TEST_F(SettingsViewModelTest, HotkeyConflictsNameTheFirstOtherActionWithTheBinding) {
    store.stored.recordingHotkey = {13, 0x1800}; // the window capture's binding as well
    auto vm = makeViewModel();
    const HotkeyConfig controlOptionW{13, 0x1800};
    struct Case {
        HotkeyConfig candidate;
        std::size_t index;
        std::optional<QString> expected;
    };
    for (const Case& c : {
             Case{controlOptionW, 0, QStringLiteral("Conflicts with \"Window Capture\"")},
             Case{controlOptionW, 1, QStringLiteral("Conflicts with \"Recording\"")},
             Case{controlOptionW, 4, QStringLiteral("Conflicts with \"Window Capture\"")},
             Case{{0, 0x1800}, 0, std::nullopt}, // its own binding
             Case{{0, 0x1800}, 7, QStringLiteral("Conflicts with \"Region Capture\"")},
             Case{{13, 0x1000}, 0, std::nullopt}, // the key alone
             Case{{2, 0x1800}, 0, std::nullopt},  // the mask alone
         }) {
        EXPECT_EQ(vm->validateHotkeyConflict(c.candidate, c.index), c.expected)
            << c.candidate.keyCode << " at " << c.index;
    }
}

} // namespace
} // namespace lumadex
