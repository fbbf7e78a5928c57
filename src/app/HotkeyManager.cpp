#include "app/HotkeyManager.h"

#include "model/AppSettingsServiceProtocol.h"

#include <QPointer>
#include <limits>

namespace lumadex {

namespace {

bool fitsUnsigned32(std::int64_t value) {
    return value >= 0 && value <= std::int64_t(std::numeric_limits<std::uint32_t>::max());
}

} // namespace

HotkeyManager::HotkeyManager(GlobalHotkeyService& service, AppSettingsServiceProtocol& settings,
                             QObject* parent)
    : QObject(parent), service_(service), settings_(settings) {
    const std::array<HotkeyConfig, 5> defaults = configsOf(AppSettings::defaults());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].config = defaults[i];
        slots_[i].identity = {signature, std::uint32_t(i + 1)};
    }
    if (!isRunningTests()) {
        eventHandler_ = connect(&service_, &GlobalHotkeyService::hotkeyPressed, this,
                                &HotkeyManager::handleHotkeyEvent);
    }
}

HotkeyManager::~HotkeyManager() = default;

bool HotkeyManager::isRunningTests() {
    return qEnvironmentVariableIsSet("XCTestConfigurationFilePath");
}

void HotkeyManager::setEnabled(bool enabled) {
    if (isEnabled_ == enabled) {
        return;
    }
    isEnabled_ = enabled;
    emit isEnabledChanged(enabled);
}

std::array<HotkeyConfig, 5> HotkeyManager::configsOf(const AppSettings& settings) {
    return {settings.regionCaptureHotkey, settings.windowCaptureHotkey,
            settings.scrollingCaptureHotkey, settings.historyHotkey, settings.recordingHotkey};
}

std::function<void()>* HotkeyManager::callback(std::uint32_t id) {
    switch (id) {
    case 1:
        return &onRegionCaptureTriggered;
    case 2:
        return &onWindowCaptureTriggered;
    case 3:
        return &onScrollingCaptureTriggered;
    case 4:
        return &onHistoryTriggered;
    case 5:
        return &onRecordingToggleTriggered;
    default:
        return nullptr;
    }
}

void HotkeyManager::registerHotkey(Slot& slot) {
    if (slot.registration) {
        return;
    }
    // A stored value outside the unsigned 32-bit range names no key: leave it unregistered.
    if (!fitsUnsigned32(slot.config.keyCode) || !fitsUnsigned32(slot.config.carbonModifiers)) {
        return;
    }
    auto registration =
        service_.registerHotkey(std::uint32_t(slot.config.keyCode),
                                std::uint32_t(slot.config.carbonModifiers), slot.identity);
    if (registration) {
        slot.registration = *registration;
    }
}

void HotkeyManager::registerRegionHotkey() {
    registerHotkey(slot(Hotkey::region));
}
void HotkeyManager::registerWindowHotkey() {
    registerHotkey(slot(Hotkey::window));
}
void HotkeyManager::registerScrollingHotkey() {
    registerHotkey(slot(Hotkey::scrolling));
}
void HotkeyManager::registerHistoryHotkey() {
    registerHotkey(slot(Hotkey::history));
}
void HotkeyManager::registerRecordingHotkey() {
    registerHotkey(slot(Hotkey::recording));
}

void HotkeyManager::registerAllSlots() {
    registerRegionHotkey();
    registerWindowHotkey();
    registerScrollingHotkey();
    registerHistoryHotkey();
    registerRecordingHotkey();
}

void HotkeyManager::unregisterAllSlots() {
    for (Slot& slot : slots_) {
        if (slot.registration) {
            service_.unregisterHotkey(*slot.registration);
            slot.registration.reset();
        }
    }
}

void HotkeyManager::registerHotkeys() {
    if (!isEnabled_ || isRunningTests()) {
        return;
    }
    const std::array<HotkeyConfig, 5> configs = configsOf(settings_.loadSettings());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].config = configs[i];
    }
    registerAllSlots();
}

void HotkeyManager::updateConfigs(const AppSettings& settings) {
    const std::array<HotkeyConfig, 5> configs = configsOf(settings);
    bool equal = true;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        equal = equal && slots_[i].config == configs[i];
    }
    if (equal) {
        return;
    }
    unregisterAllSlots();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].config = configs[i];
    }
    if (isEnabled_) {
        registerAllSlots();
    }
}

void HotkeyManager::unregisterHotkeys() {
    unregisterAllSlots();
}

void HotkeyManager::resumeHotkeys() {
    if (isEnabled_ && !isRunningTests()) {
        registerAllSlots();
    }
}

void HotkeyManager::unregisterAll() {
    unregisterAllSlots();
    if (eventHandler_) {
        disconnect(eventHandler_);
        eventHandler_ = {};
    }
}

HotkeyManager::EventStatus HotkeyManager::handleHotkeyEvent(HotkeyIdentity identity) {
    if (identity.signature != signature || callback(identity.id) == nullptr) {
        return EventStatus::notHandled;
    }
    // The callback runs on a later turn of the event loop, after the key event is handled; it is
    // looked up then, so the callback current at that moment runs.
    const std::uint32_t id = identity.id;
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (const std::function<void()>* fn = callback(id); fn != nullptr && *fn) {
                (*fn)();
            }
        },
        Qt::QueuedConnection);
    return EventStatus::handled;
}

} // namespace lumadex
