// The five hot keys on a private X server, pressed with xdotool: through the manager, and in
// the real program.
#include "KeyPresses.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "app/HotkeyManager.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/X11HotkeyService.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using lumadex::AppSettings;
using lumadex::HotkeyManager;
using lumadex::X11HotkeyService;
using lumadex::test::processEventsFor;
using lumadex::test::processEventsUntil;

class DefaultSettings : public lumadex::AppSettingsServiceProtocol {
public:
    AppSettings loadSettings() override { return AppSettings::defaults(); }
    void saveSettings(const AppSettings&) override {}
};

class HotkeyManagerX11Test : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.isRunning());
        manager.onRegionCaptureTriggered = [this] { fired.push_back("region"); };
        manager.onWindowCaptureTriggered = [this] { fired.push_back("window"); };
        manager.onScrollingCaptureTriggered = [this] { fired.push_back("scrolling"); };
        manager.onHistoryTriggered = [this] { fired.push_back("history"); };
        manager.onRecordingToggleTriggered = [this] { fired.push_back("recording"); };
    }

    std::vector<std::string> firedAfterPressing(const QStringList& keys, std::size_t expected) {
        fired.clear();
        EXPECT_TRUE(lumadex::test::pressKeys(x.environment(), keys));
        processEventsUntil([&] { return fired.size() >= expected; });
        processEventsFor(300);
        return fired;
    }

    lumadex::test::XvfbServer x;
    X11HotkeyService service{x.display().toLocal8Bit()};
    DefaultSettings settings;
    HotkeyManager manager{service, settings};
    std::vector<std::string> fired;
};

const QStringList allFive = {"ctrl+alt+a", "ctrl+alt+w", "ctrl+alt+s", "ctrl+alt+h", "ctrl+alt+r"};

TEST_F(HotkeyManagerX11Test, RegionHotKeyFiresOnceAlsoWithNumLockOn) {
    manager.registerHotkeys();
    using Fired = std::vector<std::string>;
    EXPECT_EQ(firedAfterPressing({"ctrl+alt+a"}, 1), Fired{"region"});
    EXPECT_EQ(firedAfterPressing({"Num_Lock", "ctrl+alt+a"}, 1), Fired{"region"});
    EXPECT_EQ(firedAfterPressing(allFive, 5),
              (Fired{"region", "window", "scrolling", "history", "recording"}));
}

TEST_F(HotkeyManagerX11Test, AShortcutAnotherProgramHoldsLeavesTheOtherFourWorking) {
    X11HotkeyService otherProgram(x.display().toLocal8Bit());
    ASSERT_TRUE(otherProgram.registerHotkey(13, 0x1800, {0, 1}).has_value()); // ⌃⌥W
    manager.registerHotkeys();
    EXPECT_FALSE(manager.isRegistered(HotkeyManager::Hotkey::window));
    EXPECT_EQ(firedAfterPressing(allFive, 4),
              (std::vector<std::string>{"region", "scrolling", "history", "recording"}));
}

TEST_F(HotkeyManagerX11Test, SuspendedHotKeysAreSilentUntilResumed) {
    manager.registerHotkeys();
    manager.unregisterHotkeys();
    EXPECT_TRUE(firedAfterPressing({"ctrl+alt+a"}, 0).empty());
    manager.resumeHotkeys();
    EXPECT_EQ(firedAfterPressing({"ctrl+alt+a"}, 1), std::vector<std::string>{"region"});
}

TEST_F(HotkeyManagerX11Test, UpdatedShortcutsMoveTheGrab) {
    manager.registerHotkeys();
    AppSettings changed = AppSettings::defaults();
    changed.regionCaptureHotkey = {49, 0x0300}; // ⇧⌘Space
    manager.updateConfigs(changed);
    EXPECT_EQ(firedAfterPressing({"ctrl+alt+a", "shift+super+space", "ctrl+alt+h"}, 2),
              (std::vector<std::string>{"region", "history"}));
}

TEST(LumadexHotkeys, TheRunningProgramAnswersTheRegionHotKeyOnce) {
    lumadex::test::XvfbServer x;
    ASSERT_TRUE(x.isRunning());
    lumadex::test::TempDir home;
    QProcessEnvironment env = x.environment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("QT_LOGGING_RULES", "lumadex.routine.info=true"); // presses are noted on stderr
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(LUMADEX_PROGRAM), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    // The hot keys are registered once the program's event loop runs; until then the keys go to
    // nobody. Probe with the history key until the program answers.
    QByteArray errors;
    const QByteArray historyLine = "[HotkeyManager] history hot key pressed";
    for (int attempt = 0; attempt < 60 && !errors.contains(historyLine); ++attempt) {
        ASSERT_TRUE(lumadex::test::pressKeys(env, {"ctrl+alt+h"}));
        app.waitForReadyRead(500);
        errors += app.readAllStandardError();
    }
    ASSERT_TRUE(errors.contains(historyLine)) << errors.toStdString();

    errors.clear();
    ASSERT_TRUE(lumadex::test::pressKeys(env, {"ctrl+alt+a"}));
    app.waitForReadyRead(3000);
    processEventsFor(500);
    errors += app.readAllStandardError();
    EXPECT_EQ(errors.count("[HotkeyManager] region hot key pressed"), 1) << errors.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    app.terminate();
    app.waitForFinished(10000);
}

} // namespace
