#pragma once

#include "model/Theme.h"

#include <QUuid>
#include <expected>
#include <vector>

namespace lumadex {

// The store of the user's saved themes, as the settings window uses it.
class ThemeStorageServiceProtocol {
public:
    virtual ~ThemeStorageServiceProtocol() = default;
    // The saved themes in stored order; empty when none can be read.
    virtual std::vector<Theme> loadThemes() = 0;
    virtual std::expected<void, ThemeStorageError> deleteTheme(const QUuid& id) = 0;
};

// Stands in for the theme store until the editor's themes are built: it reports no saved
// theme, so deleting one always finds nothing.
class NoSavedThemes final : public ThemeStorageServiceProtocol {
public:
    std::vector<Theme> loadThemes() override { return {}; }
    std::expected<void, ThemeStorageError> deleteTheme(const QUuid& id) override {
        return std::unexpected(ThemeStorageError::themeNotFound(id));
    }
};

} // namespace lumadex
