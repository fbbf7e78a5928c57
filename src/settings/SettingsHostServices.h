#pragma once

#include "model/AppSettings.h"

#include <QString>
#include <expected>

namespace lumadex {

// What the settings window needs of the program around it. The application implements these
// and passes them in, so this folder stays below the application and tests pass doubles.

// The program's five global hot keys.
class HotkeyControlProtocol {
public:
    virtual ~HotkeyControlProtocol() = default;
    // Adopts the five shortcuts of the settings; equal shortcuts leave the grabs untouched.
    virtual void updateConfigs(const AppSettings& settings) = 0;
    // Releases the five grabs while a shortcut is being recorded.
    virtual void suspendHotkeys() = 0;
    // Grabs them again as the program currently holds them.
    virtual void resumeHotkeys() = 0;
};

// The program's updater, for the About pane.
class UpdaterControlProtocol {
public:
    virtual ~UpdaterControlProtocol() = default;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    virtual bool canCheckForUpdates() const = 0;
    // A check the user asked for; the updater shows its outcome.
    virtual void checkForUpdates() = 0;
};

// Starts a new copy of the program and ends this one (after a language change).
class ApplicationRelaunchProtocol {
public:
    virtual ~ApplicationRelaunchProtocol() = default;
    // On success this copy is on its way out; on failure it keeps running, with the reason.
    virtual std::expected<void, QString> relaunch() = 0;
};

} // namespace lumadex
