#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>
#include <expected>

namespace lumadex {

class UserDefaults;

// The maker's web site serves the release information ("/api/release") and the download page
// ("/download"). It is a setting of its own, stored as a JSON string under this key; empty or
// absent means that no release request is ever made.
inline constexpr auto kReleaseSiteDefaultsKey = "com.lumadex.releaseSite";

enum class ReleaseSiteError {
    notConfigured,  // no site is set
    invalidAddress, // the setting is not an absolute address with a host
    notHttps,       // only https is ever spoken to the site
};
QString message(ReleaseSiteError error);

// The stored site, or an empty text when none is stored or the stored value is not a string.
QString storedReleaseSite(const UserDefaults& defaults);

// The address of `path` (beginning with "/") on the site: the site's own path, without a
// trailing "/", followed by `path`; any query or fragment of the setting is dropped.
std::expected<QUrl, ReleaseSiteError> releaseSiteAddress(const QString& site, QStringView path);

} // namespace lumadex
