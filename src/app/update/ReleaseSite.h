#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>
#include <expected>

namespace lumadex {

// The maker's web site serves the release information ("/api/release") and the download page
// ("/download"). It is a setting of its own (ReleaseSiteSetting.h); empty or absent means that
// no release request is ever made.

enum class ReleaseSiteError {
    notConfigured,  // no site is set
    invalidAddress, // the setting is not an absolute address with a host
    notHttps,       // only https is ever spoken to the site
};
QString message(ReleaseSiteError error);

// The address of `path` (beginning with "/") on the site: the site's own path, without a
// trailing "/", followed by `path`; any query or fragment of the setting is dropped.
std::expected<QUrl, ReleaseSiteError> releaseSiteAddress(const QString& site, QStringView path);

} // namespace lumadex
