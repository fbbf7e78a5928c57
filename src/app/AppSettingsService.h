#pragma once

#include "model/AppSettingsServiceProtocol.h"

#include <optional>

namespace lumadex {

class UserDefaults;

// Keeps the program's one AppSettings value: reads the stored document once, hands out copies,
// and writes the whole value back as one JSON document. Used on the GUI thread only.
class AppSettingsService final : public AppSettingsServiceProtocol {
public:
    static constexpr const char* storageKey = "com.lumadex.appSettings";

    explicit AppSettingsService(UserDefaults& userDefaults);

    // The instance every part of the program shares, over the standard user defaults.
    static AppSettingsService& shared();

    AppSettings loadSettings() override;
    void saveSettings(const AppSettings& settings) override;

private:
    UserDefaults& userDefaults_;
    std::optional<AppSettings> cachedSettings_;
};

} // namespace lumadex
