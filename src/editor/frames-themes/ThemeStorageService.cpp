#include "editor/frames-themes/ThemeStorageService.h"

#include "editor/frames-themes/ThemeNames.h"
#include "platform/UserDefaults.h"

#include <algorithm>
#include <cstdio>

namespace lumadex {

namespace {

QString storageKey() {
    return QString::fromLatin1(Theme::storageKey);
}

} // namespace

ThemeStorageService::ThemeStorageService(UserDefaults& userDefaults)
    : userDefaults_(userDefaults) {}

std::optional<std::vector<Theme>> ThemeStorageService::readStored() const {
    const std::optional<QByteArray> stored = userDefaults_.data(storageKey());
    if (!stored) {
        return std::vector<Theme>();
    }
    const Decoded<Json> json = parseJsonDocument(*stored);
    if (!json) {
        return std::nullopt;
    }
    Decoded<std::vector<Theme>> themes = json::decodeArray(*json, &Theme::fromJson);
    if (!themes) {
        return std::nullopt;
    }
    return std::move(*themes);
}

std::vector<Theme> ThemeStorageService::loadThemes() const {
    return readStored().value_or(std::vector<Theme>());
}

std::expected<void, ThemeStorageError> ThemeStorageService::saveTheme(const Theme& theme) {
    std::vector<Theme> themes = loadThemes();
    const QString name = themes::canonicalForm(theme.name);
    for (const Theme& stored : themes) {
        if (themes::canonicalForm(stored.name) == name) {
            return std::unexpected(ThemeStorageError::duplicateName(theme.name));
        }
    }
    themes.push_back(theme);
    return saveThemes(themes);
}

std::expected<void, ThemeStorageError> ThemeStorageService::deleteTheme(const QUuid& id) {
    std::vector<Theme> themes = loadThemes();
    const auto found = std::ranges::find(themes, id, &Theme::id);
    if (found == themes.end()) {
        return std::unexpected(ThemeStorageError::themeNotFound(id));
    }
    themes.erase(found);
    return saveThemes(themes);
}

std::expected<void, ThemeStorageError>
ThemeStorageService::saveThemes(const std::vector<Theme>& themes) {
    Json list = Json::array();
    for (const Theme& theme : themes) {
        list.push_back(theme.toJson());
    }
    const auto document = encodeJsonDocument(list);
    if (!document) {
        return std::unexpected(ThemeStorageError{ThemeStorageError::Kind::encodingFailed, {}, {}});
    }
    if (!readStored()) {
        // The unreadable list would read as empty and this write would end it: keep it first.
        const auto kept = userDefaults_.keepAside(storageKey());
        if (!kept) {
            std::fprintf(stderr, "[ThemeStorageService] unreadable themes not kept aside: %s\n",
                         qPrintable(message(kept.error())));
            return std::unexpected(
                ThemeStorageError{ThemeStorageError::Kind::encodingFailed, {}, {}});
        }
        std::fprintf(stderr, "[ThemeStorageService] unreadable themes kept aside as %s\n",
                     qPrintable(kept->value_or(QString())));
    }
    if (const auto written = userDefaults_.setData(storageKey(), *document); !written) {
        std::fprintf(stderr, "[ThemeStorageService] themes not stored: %s\n",
                     qPrintable(message(written.error())));
        return std::unexpected(ThemeStorageError{ThemeStorageError::Kind::encodingFailed, {}, {}});
    }
    return {};
}

} // namespace lumadex
