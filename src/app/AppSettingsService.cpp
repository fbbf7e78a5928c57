#include "app/AppSettingsService.h"

#include "platform/Diagnostics.h"
#include "platform/UserDefaults.h"

namespace lumadex {

AppSettingsService::AppSettingsService(UserDefaults& userDefaults) : userDefaults_(userDefaults) {}

AppSettingsService& AppSettingsService::shared() {
    static AppSettingsService instance(UserDefaults::standard());
    return instance;
}

AppSettings AppSettingsService::loadSettings() {
    const std::lock_guard lock(mutex_);
    if (cachedSettings_) {
        return *cachedSettings_;
    }
    const QString key = QString::fromLatin1(storageKey);
    AppSettings settings = AppSettings::defaults();
    if (const auto document = userDefaults_.data(key)) {
        if (auto decoded = AppSettings::decode(*document)) {
            settings = decoded->clamped();
        } else {
            // Keep the user's unreadable document aside before a later save replaces it. Both
            // the launch and the shared store read it: the warning is printed once.
            const auto kept = userDefaults_.keepAside(key);
            QString line = QStringLiteral("[AppSettingsService] The settings in %1 cannot be "
                                          "read: %2 Using the defaults")
                               .arg(userDefaults_.filePath(), message(decoded.error()));
            if (kept && *kept) {
                line += QStringLiteral("; the stored document was kept as ") + **kept;
            }
            warnOnce(line + u'.');
        }
    }
    cachedSettings_ = settings;
    return settings;
}

void AppSettingsService::saveSettings(const AppSettings& settings) {
    const AppSettings corrected = settings.clamped();
    const std::lock_guard lock(mutex_);
    cachedSettings_ = corrected;
    const auto document = corrected.encode();
    if (!document) {
        return;
    }
    // A failed write is said once by the store; the cache keeps the settings for this run.
    (void)userDefaults_.setData(QString::fromLatin1(storageKey), *document);
}

} // namespace lumadex
