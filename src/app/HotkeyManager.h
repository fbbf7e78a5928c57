#pragma once

#include "model/AppSettings.h"
#include "model/HotkeyConfig.h"
#include "platform/GlobalHotkeyService.h"

#include <QMetaObject>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

namespace lumadex {

class AppSettingsServiceProtocol;

// The program's five system-wide shortcuts: region capture, window capture, scrolling capture,
// the history window and the recording toggle. Registers them with the platform's hot-key
// service under the owner signature "LMDX" and ids 1 to 5, and calls the matching callback on a
// later turn of the GUI thread's event loop, never inside the key event itself. Registration
// failures are silent: that hot key just does not fire. Used on the GUI thread only.
class HotkeyManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    static constexpr std::uint32_t signature = HotkeyIdentity::fourCharCode("LMDX");

    // The ids the hot keys are registered under; every operation handles them in this order.
    enum class Hotkey : std::uint32_t { region = 1, window, scrolling, history, recording };

    // What the key event handler answers: handled, or left for another owner.
    enum class EventStatus { handled, notHandled };

    // Installs the key event handler on the service unless isRunningTests().
    HotkeyManager(GlobalHotkeyService& service, AppSettingsServiceProtocol& settings,
                  QObject* parent = nullptr);
    ~HotkeyManager() override;

    // True when the process runs under a test host that must not grab keys (the environment
    // variable "XCTestConfigurationFilePath" is set).
    static bool isRunningTests();

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    HotkeyConfig config(Hotkey hotkey) const { return slot(hotkey).config; }
    bool isRegistered(Hotkey hotkey) const { return slot(hotkey).registration.has_value(); }
    bool isEventHandlerInstalled() const { return bool(eventHandler_); }

    // Set by the application before registerHotkeys(); an absent callback does nothing.
    std::function<void()> onRegionCaptureTriggered;
    std::function<void()> onWindowCaptureTriggered;
    std::function<void()> onScrollingCaptureTriggered;
    std::function<void()> onHistoryTriggered;
    std::function<void()> onRecordingToggleTriggered;

    // Loads the stored shortcuts and registers the five hot keys (at launch). Hot keys already
    // registered keep their registration.
    void registerHotkeys();
    void registerRegionHotkey();
    void registerWindowHotkey();
    void registerScrollingHotkey();
    void registerHistoryHotkey();
    void registerRecordingHotkey();
    // Adopts the five shortcuts of the settings; equal shortcuts leave the grabs untouched.
    void updateConfigs(const AppSettings& settings);
    // Suspends the five hot keys (while the shortcut recorder listens).
    void unregisterHotkeys();
    // Registers them again from the current configurations.
    void resumeHotkeys();
    // Unregisters the five hot keys and removes the event handler: the last call of a run.
    void unregisterAll();

    // The key event handler: checks the owner signature and id and schedules the callback.
    EventStatus handleHotkeyEvent(HotkeyIdentity identity);

signals:
    void isEnabledChanged(bool isEnabled);

private:
    struct Slot {
        HotkeyConfig config;
        std::optional<HotkeyRegistration> registration;
        HotkeyIdentity identity;
    };

    Slot& slot(Hotkey hotkey) { return slots_[std::size_t(hotkey) - 1]; }
    const Slot& slot(Hotkey hotkey) const { return slots_[std::size_t(hotkey) - 1]; }
    std::function<void()>* callback(std::uint32_t id);
    void registerHotkey(Slot& slot);
    void registerAllSlots();
    void unregisterAllSlots();
    static std::array<HotkeyConfig, 5> configsOf(const AppSettings& settings);

    GlobalHotkeyService& service_;
    AppSettingsServiceProtocol& settings_;
    bool isEnabled_ = true;
    std::array<Slot, 5> slots_;
    QMetaObject::Connection eventHandler_;
};

} // namespace lumadex
