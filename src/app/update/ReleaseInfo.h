#pragma once

#include "model/JsonCoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumadex {

// What the maker's release endpoint says about the published versions. Only
// `minimumVersion` is acted on; the other fields are carried as they came.
struct ReleaseInfo {
    QString version;                             // the latest released version
    std::optional<QString> minimumVersion;       // the oldest version that may still run
    std::optional<QString> minimumSystemVersion; // the oldest system the latest release supports
    QString date;                                // the release date, as text

    bool operator==(const ReleaseInfo&) const = default;
};

// Strict decoding: "version" and "date" must be texts, the two minimums texts, null or absent;
// anything else makes the whole document unreadable. Other keys are ignored.
Decoded<ReleaseInfo> decodeReleaseInfo(const Json& value);
Decoded<ReleaseInfo> decodeReleaseInfo(const QByteArray& document);

// The same keys in field order; absent minimums are left out.
Json encodeReleaseInfo(const ReleaseInfo& info);

} // namespace lumadex
