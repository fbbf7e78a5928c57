#include "app/AppSettingsService.h"

#include "platform/UserDefaults.h"

#include <QDebug>

namespace lumadex {

AppSettingsService::AppSettingsService(UserDefaults& userDefaults) : userDefaults_(userDefaults) {}

AppSettingsService& AppSettingsService::shared() {
    static AppSettingsService instance(UserDefaults::standard());
    return instance;
}

AppSettings AppSettingsService::loadSettings() {
    if (cachedSettings_) {
        return *cachedSettings_;
    }
    const QString key = QString::fromLatin1(storageKey);
    AppSettings settings = AppSettings::defaults();
    if (const auto document = userDefaults_.data(key)) {
        if (auto decoded = AppSettings::decode(*document)) {
            settings = decoded->clamped();
        } else {
            // Keep the user's unreadable document aside before a later save replaces it.
            userDefaults_.keepAside(key);
            qWarning().noquote() << "[AppSettingsService]" << message(decoded.error())
                                 << "Using the defaults; the stored document was kept as"
                                 << key + QStringLiteral(".unreadable");
        }
    }
    cachedSettings_ = settings;
    return settings;
}

void AppSettingsService::saveSettings(const AppSettings& settings) {
    const AppSettings corrected = settings.clamped();
    cachedSettings_ = corrected;
    const auto document = corrected.encode();
    if (!document) {
        return;
    }
    userDefaults_.setData(QString::fromLatin1(storageKey), *document);
}

} // namespace lumadex
