#include "app/update/ReleaseSite.h"

#include <QCoreApplication>

namespace lumadex {

QString message(ReleaseSiteError error) {
    switch (error) {
    case ReleaseSiteError::notConfigured:
        return QCoreApplication::translate("ReleaseSite", "No release site is configured.");
    case ReleaseSiteError::invalidAddress:
        return QCoreApplication::translate("ReleaseSite",
                                           "The release site is not a valid address.");
    case ReleaseSiteError::notHttps:
        return QCoreApplication::translate("ReleaseSite",
                                           "The release site is not an https address.");
    }
    return {};
}

std::expected<QUrl, ReleaseSiteError> releaseSiteAddress(const QString& site, QStringView path) {
    const QString text = site.trimmed();
    if (text.isEmpty()) {
        return std::unexpected(ReleaseSiteError::notConfigured);
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return std::unexpected(ReleaseSiteError::invalidAddress);
    }
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        return std::unexpected(ReleaseSiteError::notHttps);
    }
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    url.setPath(basePath + path.toString());
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace lumadex
