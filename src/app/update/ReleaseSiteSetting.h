#pragma once

#include <QString>

namespace lumadex {

class UserDefaults;

// The maker's web site is a setting of its own, stored as a JSON string under this key.
inline constexpr auto kReleaseSiteDefaultsKey = "com.lumadex.releaseSite";

// The stored site, or an empty text when none is stored or the stored value is not a string.
QString storedReleaseSite(const UserDefaults& defaults);

} // namespace lumadex
