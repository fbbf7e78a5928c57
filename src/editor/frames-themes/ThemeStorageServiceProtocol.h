#pragma once

#include "model/Theme.h"

#include <expected>
#include <vector>

namespace lumadex {

// The user's saved themes, oldest first. Every call reads the stored list afresh, so two
// stores over the same defaults see each other's writes at their next call.
class ThemeStorageServiceProtocol {
public:
    virtual ~ThemeStorageServiceProtocol() = default;

    // The stored themes; a missing or unreadable list reads as empty.
    virtual std::vector<Theme> loadThemes() const = 0;
    // Appends the theme; refused when a stored theme has the same name (canonically equal).
    virtual std::expected<void, ThemeStorageError> saveTheme(const Theme& theme) = 0;
    // Removes the first stored theme with the id.
    virtual std::expected<void, ThemeStorageError> deleteTheme(const QUuid& id) = 0;
    // Replaces the stored list.
    virtual std::expected<void, ThemeStorageError> saveThemes(const std::vector<Theme>& themes) = 0;
};

} // namespace lumadex
