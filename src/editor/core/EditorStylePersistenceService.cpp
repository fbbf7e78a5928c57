#include "editor/core/EditorStylePersistenceService.h"

#include "platform/UserDefaults.h"

namespace lumadex {

namespace {
const QString storageKey = QString::fromLatin1(EditorStyleSettings::storageKey);
}

void EditorStylePersistenceService::saveStyleSettings(const EditorStyleSettings& settings) {
    if (auto encoded = encodeJsonDocument(settings.toJson())) {
        userDefaults_.setData(storageKey, *encoded);
    }
}

std::optional<EditorStyleSettings> EditorStylePersistenceService::loadStyleSettings() {
    const std::optional<QByteArray> stored = userDefaults_.data(storageKey);
    if (!stored) {
        return std::nullopt;
    }
    const Decoded<Json> json = parseJsonDocument(*stored);
    Decoded<EditorStyleSettings> decoded =
        json ? EditorStyleSettings::fromJson(*json) : std::unexpected(json.error());
    if (!decoded) {
        // The next save replaces the document: keep the user's text aside until then.
        userDefaults_.keepAside(storageKey);
        return std::nullopt;
    }
    return *decoded;
}

} // namespace lumadex
