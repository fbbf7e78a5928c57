#pragma once

#include "model/AppSettings.h"

#include <QString>
#include <expected>
#include <optional>

class QCoreApplication;

namespace lumadex {

class UserDefaults;

// The interface language chosen for the next start, kept under "AppleLanguages" as a JSON
// array holding one locale identifier (["de"]); absent for the system's language.
namespace InterfaceLanguage {

inline constexpr const char* storageKey = "AppleLanguages";

// Stores the choice (removes the key for the system language).
std::expected<void, QString> store(UserDefaults& defaults, AppLanguage language);
// The stored identifier, or nothing (absent key, or a document that is not such an array).
std::optional<QString> storedIdentifier(const UserDefaults& defaults);
// At start: loads the translations of the stored language (else of the system's) from the
// program's bundled translations; English, the texts' own language, when there are none.
void installTranslations(QCoreApplication& application, const UserDefaults& defaults);

} // namespace InterfaceLanguage
} // namespace lumadex
