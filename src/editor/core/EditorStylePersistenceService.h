#pragma once

#include "model/EditorStyleSettings.h"

#include <optional>

namespace lumadex {

class UserDefaults;

// Where the editor remembers the last style the user worked with.
class EditorStylePersistenceServiceProtocol {
public:
    virtual ~EditorStylePersistenceServiceProtocol() = default;
    virtual void saveStyleSettings(const EditorStyleSettings& settings) = 0;
    virtual std::optional<EditorStyleSettings> loadStyleSettings() = 0;
};

// The remembered style as one JSON document under "com.lumadex.editorStyleSettings". A stored
// document that cannot be decoded reads as nothing and is kept aside under
// "com.lumadex.editorStyleSettings.unreadable" before the next save replaces it.
class EditorStylePersistenceService final : public EditorStylePersistenceServiceProtocol {
public:
    explicit EditorStylePersistenceService(UserDefaults& userDefaults)
        : userDefaults_(userDefaults) {}

    // A style that cannot be encoded (a number that is not finite) leaves the stored one.
    void saveStyleSettings(const EditorStyleSettings& settings) override;
    std::optional<EditorStyleSettings> loadStyleSettings() override;

private:
    UserDefaults& userDefaults_;
};

} // namespace lumadex
