#pragma once

#include "model/BackdropSettings.h"
#include "model/Date.h"
#include "model/MockupSettings.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace lumadex {

// A named, reusable screenshot style. Stored by the theme store with ISO-8601 dates.
struct Theme {
    // The user-defaults key of the user's themes (one JSON array).
    static constexpr const char* storageKey = "com.lumadex.savedThemes";

    QUuid id;
    QString name;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    Date createdAt;
    Date updatedAt;

    // All seven fields: the same settings with another id or date is another theme.
    bool operator==(const Theme&) const = default;

    // "Clean", "Dark Mode", "Sunset Glow", "Ocean Breeze": built on first use with fresh ids
    // and the current time, then the same for the rest of the run.
    static const std::vector<Theme>& builtInThemes();

    Json toJson() const;
    // Every key required; dates in the ISO-8601 form.
    static Decoded<Theme> fromJson(const Json& json);
};

// A fixed style preset (never stored).
struct PresetTheme {
    QString id;
    QString name;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;

    bool operator==(const PresetTheme&) const = default;
};

// The errors of the theme store.
struct ThemeStorageError {
    enum class Kind { themeNotFound, duplicateName, encodingFailed, decodingFailed };

    Kind kind;
    QUuid themeId; // themeNotFound
    QString name;  // duplicateName

    static ThemeStorageError themeNotFound(const QUuid& id) {
        return {Kind::themeNotFound, id, {}};
    }
    static ThemeStorageError duplicateName(QString name) {
        return {Kind::duplicateName, {}, std::move(name)};
    }

    bool operator==(const ThemeStorageError&) const = default;
    QString message() const;
};

} // namespace lumadex
