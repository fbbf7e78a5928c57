#pragma once

#include "model/AppSettings.h"

namespace lumadex {

// How other subsystems read and write the user's settings.
class AppSettingsServiceProtocol {
public:
    virtual ~AppSettingsServiceProtocol() = default;
    // The current settings; never fails (defaults when nothing usable is stored).
    virtual AppSettings loadSettings() = 0;
    // Stores the settings, brought into their ranges; failures are silent.
    virtual void saveSettings(const AppSettings& settings) = 0;
};

} // namespace lumadex
