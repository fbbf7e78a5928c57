#pragma once

// Doubles for the settings window's surroundings: a clock the test moves, a settings store
// that counts its saves, and a hot-key manager that records what it was told.
#include "TempDir.h"
#include "editor/frames-themes/ThemeStorageService.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/LaunchAtLogin.h"
#include "platform/UserDefaults.h"
#include "settings/QuietPeriodTimer.h"
#include "settings/SettingsHostServices.h"
#include "settings/SettingsViewModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumadex::test {

class FakeQuietPeriodTimer final : public QuietPeriodTimer {
public:
    void start(std::chrono::milliseconds period, std::function<void()> timeout) override {
        deadline_ = now_ + period.count();
        timeout_ = std::move(timeout);
    }
    void stop() override { deadline_.reset(); }
    void advance(long long ms) {
        now_ += ms;
        if (deadline_ && *deadline_ <= now_) {
            deadline_.reset();
            timeout_();
        }
    }

private:
    long long now_ = 0;
    std::optional<long long> deadline_;
    std::function<void()> timeout_;
};

class CountingSettingsStore final : public AppSettingsServiceProtocol {
public:
    AppSettings loadSettings() override { return stored; }
    void saveSettings(const AppSettings& settings) override {
        stored = settings.clamped();
        saves.push_back(settings);
    }
    AppSettings stored = AppSettings::defaults();
    std::vector<AppSettings> saves;
};

class RecordingHotkeys final : public HotkeyControlProtocol {
public:
    void updateConfigs(const AppSettings& settings) override { updates.push_back(settings); }
    void suspendHotkeys() override {
        ++suspends;
        suspended = true;
    }
    void resumeHotkeys() override {
        ++resumes;
        suspended = false;
    }
    std::vector<AppSettings> updates;
    int suspends = 0;
    int resumes = 0;
    bool suspended = false;
};

// A view model over the doubles, in a temporary home.
struct SettingsFixture {
    TempDir home;
    FakeQuietPeriodTimer clock;
    CountingSettingsStore store;
    RecordingHotkeys hotkeys;
    UserDefaults defaults{home.filePath("config/lumadex/defaults.ini")};
    ThemeStorageService themes{defaults}; // the editor's real store
    LaunchAtLogin launchAtLogin{home.filePath("config/autostart"), "/usr/bin/lumadex"};
    std::optional<QString> chosenFolder;

    std::unique_ptr<SettingsViewModel> makeViewModel() {
        return std::make_unique<SettingsViewModel>(
            SettingsViewModelServices{store, themes, hotkeys, defaults, launchAtLogin,
                                      [this](const QString&) { return chosenFolder; }, &clock});
    }
};

} // namespace lumadex::test
