// The settings window's panes as a user meets them: one live pane per tab, the recorder fed
// by real key events, the JPEG row and percentage, the themes' empty state, the restart
// prompt, the updater controls and the error alert.
#include "SettingsTestDoubles.h"

#include "QtPrinters.h"
#include "settings/GeneralSettingsView.h"
#include "settings/ScreenshotSettingsView.h"
#include "settings/SettingsWindowView.h"
#include "settings/ShortcutsSettingsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class FakeUpdater final : public UpdaterControlProtocol {
public:
    void setAutomaticallyChecksForUpdates(bool enabled) override { automatic = enabled; }
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override { ++checks; }
    std::optional<bool> automatic;
    bool canCheck = true;
    int checks = 0;
};

class FakeRelauncher final : public ApplicationRelaunchProtocol {
public:
    std::expected<void, QString> relaunch() override {
        ++relaunches;
        return {};
    }
    int relaunches = 0;
};

class SettingsWindowViewTest : public testing::Test, protected test::SettingsFixture {
protected:
    SettingsWindowView& window() {
        if (!view) {
            view = std::make_unique<SettingsWindowView>(
                *vm, SettingsWindowServices{hotkeys, updater, relauncher, patternEditor});
            view->resize(600, 460);
            view->show();
        }
        return *view;
    }
    template <typename T = QWidget> T* find(const char* name) {
        return window().findChild<T*>(QString::fromLatin1(name));
    }
    void press(QWidget* target, Qt::Key key, std::uint32_t keysym, Qt::KeyboardModifiers mods) {
        QKeyEvent event(QEvent::KeyPress, key, mods, 0, keysym, 0);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<SettingsViewModel> vm = makeViewModel();
    FakeUpdater updater;
    FakeRelauncher relauncher;
    int patternEditorsBuilt = 0;
    PatternEditorFactory patternEditor = [this](QWidget* parent) {
        ++patternEditorsBuilt;
        return placeholderPatternEditor(parent);
    };
    std::unique_ptr<SettingsWindowView> view;
};

TEST_F(SettingsWindowViewTest, OnlyTheSelectedPaneLivesAndThePrivacyPaneIsBuiltAnewEachTime) {
    EXPECT_NE(find("settings.general"), nullptr);
    const struct {
        SettingsTab tab;
        const char* pane;
    } tabs[] = {{SettingsTab::screenshots, "settings.screenshots"},
                {SettingsTab::shortcuts, "settings.shortcuts"},
                {SettingsTab::privacy, "settings.privacy"},
                {SettingsTab::about, "settings.about"},
                {SettingsTab::general, "settings.general"},
                {SettingsTab::privacy, "settings.privacy"}};
    for (const auto& t : tabs) {
        window()
            .findChild<QAbstractButton*>(QStringLiteral("settings.tab.") +
                                         QString::fromLatin1(rawValue(t.tab)))
            ->click();
        EXPECT_EQ(vm->selectedTab(), t.tab);
        EXPECT_EQ(window().currentPane()->objectName(), QString::fromLatin1(t.pane));
        EXPECT_EQ(window().findChildren<SettingsPage*>().size() +
                      window().findChildren<PrivacySettingsView*>().size(),
                  1u)
            << t.pane;
    }
    EXPECT_EQ(patternEditorsBuilt, 2);
    // The coordinator selects a tab on an open window: the pane follows at once.
    vm->setSelectedTab(SettingsTab::about);
    EXPECT_EQ(window().currentPane()->objectName(), "settings.about");
}

TEST_F(SettingsWindowViewTest, TheRecorderTakesKeysFromTheWindowAndShowsLinuxNames) {
    vm->setSelectedTab(SettingsTab::shortcuts);
    auto* windowCap = find<QPushButton>("settings.shortcuts.window.keyCap");
    ASSERT_NE(windowCap, nullptr);
    EXPECT_EQ(windowCap->text(), "Ctrl+Alt+W");
    windowCap->click();
    EXPECT_EQ(windowCap->text(), "Press shortcut...");
    EXPECT_TRUE(hotkeys.suspended);

    press(windowCap, Qt::Key_A, 0x61, Qt::ControlModifier | Qt::AltModifier);
    auto* conflict = find<QLabel>("settings.shortcuts.window.conflict");
    EXPECT_EQ(conflict->text(), "Conflicts with \"Region Capture\"");
    EXPECT_FALSE(conflict->isHidden());
    EXPECT_FALSE(hotkeys.suspended);

    windowCap->click();
    press(windowCap, Qt::Key_D, 0x44, Qt::MetaModifier | Qt::ShiftModifier);
    EXPECT_EQ(windowCap->text(), "Shift+Super+D");
    EXPECT_EQ(windowCap->property("displayString").toString(), QStringLiteral("⇧⌘D"));
    EXPECT_TRUE(conflict->isHidden());

    // Leaving the pane while recording gives the hot keys back.
    windowCap->click();
    EXPECT_TRUE(hotkeys.suspended);
    vm->setSelectedTab(SettingsTab::general);
    EXPECT_FALSE(hotkeys.suspended);

    vm->setSelectedTab(SettingsTab::shortcuts);
    find<QPushButton>("settings.shortcuts.restoreDefaults")->click();
    EXPECT_EQ(find<QPushButton>("settings.shortcuts.window.keyCap")->text(), "Ctrl+Alt+W");
}

TEST_F(SettingsWindowViewTest, TheJpegQualityRowShowsOnlyForJpegWithATruncatedPercentage) {
    store.stored.defaultExportQuality = 0.855;
    store.stored.defaultExportFormat = ExportFormat::jpeg;
    vm = makeViewModel();
    vm->setSelectedTab(SettingsTab::screenshots);
    auto* row = find("settings.screenshots.qualityRow");
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(find<QLabel>("settings.screenshots.qualityPercent")->text(), "85%");
    find<QAbstractButton>("settings.screenshots.format.1")->click(); // PNG
    EXPECT_EQ(vm->settings().defaultExportFormat, ExportFormat::png);
    EXPECT_FALSE(row->isVisible());
    find<QAbstractButton>("settings.screenshots.format.2")->click(); // JPEG again
    EXPECT_TRUE(row->isVisible());
    EXPECT_DOUBLE_EQ(vm->settings().defaultExportQuality, 0.855) << "kept while hidden";
    EXPECT_NE(find("settings.screenshots.presets.empty"), nullptr);
}

TEST(QualityPercent, TruncatesAndNeverFails) {
    const struct {
        double quality;
        long long percent;
    } cases[] = {{0.855, 85},
                 {0.1, 10},
                 {1.0, 100},
                 {0.35, 35},
                 {std::nan(""), 0},
                 {1e300, std::numeric_limits<long long>::max()},
                 {-1e300, std::numeric_limits<long long>::min()}};
    for (const auto& c : cases) {
        EXPECT_EQ(qualityPercent(c.quality), c.percent) << c.quality;
    }
    for (int step = 2; step <= 20; ++step) {
        EXPECT_EQ(qualityPercent(step / 20.0), step * 5) << "every slider stop reads exactly";
    }
}

TEST_F(SettingsWindowViewTest, ChoosingALanguageAsksToRestartAndRestartNowRelaunches) {
    auto* language = find<QComboBox>("settings.general.language");
    language->setCurrentIndex(7);
    emit language->activated(7); // Deutsch
    auto* prompt = find<QMessageBox>("settings.general.restartPrompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->windowTitle(), "Restart Required");
    find<QPushButton>("settings.general.restartLater")->click();
    EXPECT_FALSE(vm->needsRestart());
    EXPECT_EQ(relauncher.relaunches, 0);
    EXPECT_EQ(defaults.data("AppleLanguages"), QByteArray(R"(["de"])"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed prompt
    emit language->activated(0);                                         // System Default
    find<QPushButton>("settings.general.restartNow")->click();
    EXPECT_EQ(relauncher.relaunches, 1);
    EXPECT_FALSE(defaults.contains("AppleLanguages"));
}

TEST_F(SettingsWindowViewTest, ARetentionLimitOffTheMenuSelectsNoEntry) {
    store.stored.historyRetentionLimit = 300;
    vm = makeViewModel();
    EXPECT_EQ(find<QComboBox>("settings.general.retentionLimit")->currentIndex(), -1);
}

TEST_F(SettingsWindowViewTest, TheUpdaterFollowsTheSwitchAtOnceAndTheButtonItsFlag) {
    updater.canCheck = false;
    vm->setSelectedTab(SettingsTab::about);
    auto* check = find<QPushButton>("settings.about.checkForUpdates");
    EXPECT_FALSE(check->isEnabled());
    find<SettingsToggleRow>("settings.about.autoCheck")->toggle()->click();
    EXPECT_EQ(updater.automatic, false);
    EXPECT_FALSE(vm->settings().autoCheckForUpdates);
    EXPECT_TRUE(find<QLabel>("settings.about.version")->text().startsWith("Version "));
}

TEST_F(SettingsWindowViewTest, AFailureOfASettingsActionIsShownAsAnAlert) {
    window();
    vm->deleteTheme(Theme{});
    auto* alert = find<QMessageBox>("settings.errorAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->text().startsWith("Failed to delete preset: "));
}

} // namespace
} // namespace lumadex
