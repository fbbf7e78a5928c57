// The hot-key manager's bookkeeping over a recording hot-key service: which combinations it
// registers and releases, and how key events become callbacks.
#include "app/HotkeyManager.h"
#include "QtPrinters.h"
#include "app/AppHotkeys.h"
#include "capture/CaptureCoordinator.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using lumadex::AppSettings;
using lumadex::HotkeyConfig;
using lumadex::HotkeyIdentity;
using lumadex::HotkeyManager;
using lumadex::HotkeyRegistration;
using lumadex::HotkeyRegistrationError;
using Hotkey = HotkeyManager::Hotkey;

struct Call {
    bool isRegister;
    std::uint32_t keyCode; // registrations only
    std::uint32_t modifiers;
    std::uint32_t id;
    bool operator==(const Call&) const = default;
};

// Remembers every call; refuses the key codes in `refused`.
class RecordingHotkeyService : public lumadex::GlobalHotkeyService {
public:
    std::expected<HotkeyRegistration, HotkeyRegistrationError>
    registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                   HotkeyIdentity identity) override {
        EXPECT_EQ(identity.signature, HotkeyIdentity::fourCharCode("LMDX"));
        calls.push_back({true, keyCode, modifiers, identity.id});
        if (refused.contains(keyCode)) {
            return std::unexpected(HotkeyRegistrationError::alreadyTaken);
        }
        const HotkeyRegistration handle = next++;
        live[handle] = identity.id;
        return handle;
    }
    void unregisterHotkey(HotkeyRegistration registration) override {
        calls.push_back({false, 0, 0, live.at(registration)});
        live.erase(registration);
    }
    void press(std::uint32_t id) { emit hotkeyPressed({HotkeyIdentity::fourCharCode("LMDX"), id}); }

    std::vector<Call> calls;
    std::set<std::uint32_t> refused;
    std::map<HotkeyRegistration, std::uint32_t> live;
    HotkeyRegistration next = 1;
};

class FixedSettings : public lumadex::AppSettingsServiceProtocol {
public:
    AppSettings loadSettings() override {
        ++loads;
        return settings;
    }
    void saveSettings(const AppSettings& s) override { settings = s; }
    AppSettings settings = AppSettings::defaults();
    int loads = 0;
};

std::vector<Call> registrationsOf(const AppSettings& s) {
    return {{true, std::uint32_t(s.regionCaptureHotkey.keyCode),
             std::uint32_t(s.regionCaptureHotkey.carbonModifiers), 1},
            {true, std::uint32_t(s.windowCaptureHotkey.keyCode),
             std::uint32_t(s.windowCaptureHotkey.carbonModifiers), 2},
            {true, std::uint32_t(s.scrollingCaptureHotkey.keyCode),
             std::uint32_t(s.scrollingCaptureHotkey.carbonModifiers), 3},
            {true, std::uint32_t(s.historyHotkey.keyCode),
             std::uint32_t(s.historyHotkey.carbonModifiers), 4},
            {true, std::uint32_t(s.recordingHotkey.keyCode),
             std::uint32_t(s.recordingHotkey.carbonModifiers), 5}};
}

const std::vector<Call> unregisterFiveCalls = {
    {false, 0, 0, 1}, {false, 0, 0, 2}, {false, 0, 0, 3}, {false, 0, 0, 4}, {false, 0, 0, 5}};

class HotkeyManagerTest : public testing::Test {
protected:
    HotkeyManagerTest() {
        settings.settings.windowCaptureHotkey = {49, 0x1100}; // ⌃⌘Space
        settings.settings.recordingHotkey = {122, 0x0200};    // ⇧F1
    }
    void installCallbacks() {
        manager.onRegionCaptureTriggered = [this] { fired.push_back("region"); };
        manager.onWindowCaptureTriggered = [this] { fired.push_back("window"); };
        manager.onScrollingCaptureTriggered = [this] { fired.push_back("scrolling"); };
        manager.onHistoryTriggered = [this] { fired.push_back("history"); };
        manager.onRecordingToggleTriggered = [this] { fired.push_back("recording"); };
    }

    RecordingHotkeyService service;
    FixedSettings settings;
    HotkeyManager manager{service, settings};
    std::vector<std::string> fired;
};

TEST_F(HotkeyManagerTest, StartsWithTheDefaultShortcutsAndNothingRegistered) {
    const std::pair<Hotkey, HotkeyConfig> defaults[] = {{Hotkey::region, {0, 0x1800}},
                                                        {Hotkey::window, {13, 0x1800}},
                                                        {Hotkey::scrolling, {1, 0x1800}},
                                                        {Hotkey::history, {4, 0x1800}},
                                                        {Hotkey::recording, {15, 0x1800}}};
    for (const auto& [hotkey, config] : defaults) {
        EXPECT_EQ(manager.config(hotkey), config);
        EXPECT_FALSE(manager.isRegistered(hotkey));
    }
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_TRUE(manager.isEventHandlerInstalled());
    EXPECT_EQ(HotkeyManager::signature, 0x4C4D4458u);
}

TEST_F(HotkeyManagerTest, RegistersTheStoredShortcutsInOrderAndOnlyOnce) {
    manager.registerHotkeys();
    manager.registerHotkeys();
    EXPECT_EQ(service.calls, registrationsOf(settings.settings));
    EXPECT_EQ(manager.config(Hotkey::window), (HotkeyConfig{49, 0x1100}));
    EXPECT_TRUE(manager.isRegistered(Hotkey::recording));
}

TEST_F(HotkeyManagerTest, ARefusedOrOutOfRangeShortcutStaysUnregisteredAlone) {
    service.refused = {49};
    settings.settings.historyHotkey = {std::int64_t(1) << 32, 0x1800};
    settings.settings.scrollingCaptureHotkey = {1, -0x1800};
    manager.registerHotkeys();
    EXPECT_TRUE(manager.isRegistered(Hotkey::region));
    EXPECT_FALSE(manager.isRegistered(Hotkey::window));
    EXPECT_FALSE(manager.isRegistered(Hotkey::scrolling));
    EXPECT_FALSE(manager.isRegistered(Hotkey::history));
    EXPECT_TRUE(manager.isRegistered(Hotkey::recording));
    // Out-of-range values never reach the service.
    EXPECT_EQ(service.calls.size(), 3u);
}

TEST_F(HotkeyManagerTest, UpdateWithEqualShortcutsTouchesNothing) {
    manager.registerHotkeys();
    service.calls.clear();
    AppSettings same = settings.settings;
    same.historyRetentionLimit = 500; // other settings do not matter
    manager.updateConfigs(same);
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(HotkeyManagerTest, UpdateWithOneChangedShortcutReRegistersAllFive) {
    manager.registerHotkeys();
    service.calls.clear();
    AppSettings changed = settings.settings;
    changed.historyHotkey = {5, 0x0900};
    manager.updateConfigs(changed);
    std::vector<Call> expected = unregisterFiveCalls;
    for (const Call& c : registrationsOf(changed)) {
        expected.push_back(c);
    }
    EXPECT_EQ(service.calls, expected);
    EXPECT_EQ(manager.config(Hotkey::history), (HotkeyConfig{5, 0x0900}));
}

TEST_F(HotkeyManagerTest, WhileDisabledNothingIsRegistered) {
    manager.registerHotkeys();
    manager.setEnabled(false);
    service.calls.clear();
    AppSettings changed = settings.settings;
    changed.regionCaptureHotkey = {2, 0x1800};
    manager.updateConfigs(changed);
    EXPECT_EQ(service.calls, unregisterFiveCalls);
    EXPECT_EQ(manager.config(Hotkey::region), (HotkeyConfig{2, 0x1800}));
    service.calls.clear();
    manager.registerHotkeys();
    manager.resumeHotkeys();
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(HotkeyManagerTest, SuspendAndResumeUseTheCurrentShortcutsWithoutReloading) {
    manager.registerHotkeys();
    ASSERT_EQ(settings.loads, 1);
    manager.unregisterHotkeys();
    for (Hotkey h :
         {Hotkey::region, Hotkey::window, Hotkey::scrolling, Hotkey::history, Hotkey::recording}) {
        EXPECT_FALSE(manager.isRegistered(h));
    }
    settings.settings.regionCaptureHotkey = {7, 0x1800}; // stored meanwhile, not adopted
    service.calls.clear();
    manager.resumeHotkeys();
    EXPECT_EQ(settings.loads, 1);
    AppSettings current = settings.settings;
    current.regionCaptureHotkey = {0, 0x1800};
    EXPECT_EQ(service.calls, registrationsOf(current));
}

TEST_F(HotkeyManagerTest, KeyEventsBecomeCallbacksOnALaterTurn) {
    installCallbacks();
    for (std::uint32_t id = 1; id <= 5; ++id) {
        EXPECT_EQ(manager.handleHotkeyEvent({HotkeyManager::signature, id}),
                  HotkeyManager::EventStatus::handled);
    }
    EXPECT_TRUE(fired.empty()) << "callbacks must not run inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(fired,
              (std::vector<std::string>{"region", "window", "scrolling", "history", "recording"}));
}

TEST_F(HotkeyManagerTest, ForeignOrUnknownEventsAreLeftAlone) {
    installCallbacks();
    const HotkeyIdentity events[] = {{HotkeyManager::signature, 0},
                                     {HotkeyManager::signature, 6},
                                     {HotkeyIdentity::fourCharCode("LMDY"), 1}};
    for (const HotkeyIdentity& e : events) {
        EXPECT_EQ(manager.handleHotkeyEvent(e), HotkeyManager::EventStatus::notHandled) << e.id;
    }
    manager.onHistoryTriggered = nullptr;
    EXPECT_EQ(manager.handleHotkeyEvent({HotkeyManager::signature, 4}),
              HotkeyManager::EventStatus::handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired.empty());
}

TEST_F(HotkeyManagerTest, UnregisterAllReleasesEverythingAndStopsListening) {
    installCallbacks();
    manager.registerHotkeys();
    service.calls.clear();
    manager.unregisterAll();
    EXPECT_EQ(service.calls, unregisterFiveCalls);
    EXPECT_FALSE(manager.isEventHandlerInstalled());
    service.press(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired.empty());
}

TEST(HotkeyManagerUnderTestHost, InstallsNoHandlerAndRegistersNothing) {
    qputenv("XCTestConfigurationFilePath", "");
    RecordingHotkeyService service;
    FixedSettings settings;
    HotkeyManager manager(service, settings);
    EXPECT_TRUE(HotkeyManager::isRunningTests());
    EXPECT_FALSE(manager.isEventHandlerInstalled());
    manager.registerHotkeys();
    manager.resumeHotkeys();
    EXPECT_TRUE(service.calls.empty());
    // Updating does not ask whether tests run.
    AppSettings changed = settings.settings;
    changed.regionCaptureHotkey = {2, 0x1800};
    manager.updateConfigs(changed);
    EXPECT_EQ(service.calls.size(), 5u);
    qunsetenv("XCTestConfigurationFilePath");
    EXPECT_FALSE(HotkeyManager::isRunningTests());
}

} // namespace

namespace {

// The program's own callbacks note each press as a routine line: off by default, so stderr
// stays quiet in normal use, and printed once the category is turned on.
TEST_F(HotkeyManagerTest, APressIsNotedOnStderrOnlyWhenRoutineLinesAreOn) {
    lumadex::CaptureCoordinator coordinator{lumadex::CaptureCoordinatorServices{}};
    lumadex::setupHotkeys(manager, coordinator);
    struct Case {
        const char* rules;
        std::string printed;
    };
    for (const Case& c : {Case{"", ""}, Case{"lumadex.routine.info=true",
                                             "[HotkeyManager] scrolling hot key pressed\n"}}) {
        QLoggingCategory::setFilterRules(QString::fromLatin1(c.rules));
        testing::internal::CaptureStderr();
        service.press(3); // scrolling: only noted, nothing else runs yet
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << c.rules;
    }
    QLoggingCategory::setFilterRules({});
}

} // namespace
