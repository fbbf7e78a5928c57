#pragma once

#include "model/AppSettingsServiceProtocol.h"

#include <mutex>
#include <optional>

namespace lumadex {

class UserDefaults;

// Keeps the program's one AppSettings value: reads the stored document once, hands out copies,
// and writes the whole value back as one JSON document. The value is guarded, so a worker (the
// history store's saves) may read it; the program reads the stored document at launch, before
// any worker asks.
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
    std::mutex mutex_;
    std::optional<AppSettings> cachedSettings_;
};

} // namespace lumadex
