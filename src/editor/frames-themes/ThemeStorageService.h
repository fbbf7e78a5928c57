#pragma once

#include "editor/frames-themes/ThemeStorageServiceProtocol.h"

#include <optional>

namespace lumadex {

class UserDefaults;

// The saved themes as one compact JSON array under "com.lumadex.savedThemes", dates in the
// strict ISO-8601 form. A stored list that cannot be read counts as empty, and is kept aside
// under "com.lumadex.savedThemes.unreadable" before anything overwrites it.
class ThemeStorageService final : public ThemeStorageServiceProtocol {
public:
    explicit ThemeStorageService(UserDefaults& userDefaults);

    std::vector<Theme> loadThemes() const override;
    std::expected<void, ThemeStorageError> saveTheme(const Theme& theme) override;
    std::expected<void, ThemeStorageError> deleteTheme(const QUuid& id) override;
    std::expected<void, ThemeStorageError> saveThemes(const std::vector<Theme>& themes) override;

private:
    // The stored list; nothing when a stored document does not decode.
    std::optional<std::vector<Theme>> readStored() const;

    UserDefaults& userDefaults_;
};

} // namespace lumadex
