#pragma once

#include "app/update/ReleaseInfo.h"

#include <QString>
#include <functional>
#include <optional>

namespace lumadex {

// Why the updater did not start.
enum class UpdaterError {
    alreadyStarted,     // startUpdater ran before
    invalidReleaseSite, // a release site is set but is not a valid https address
};
QString message(UpdaterError error);

// The release check as the updater and the forced-update window use it. Results arrive on the
// GUI thread, always after the call has returned.
class UpdateServiceProtocol {
public:
    virtual ~UpdateServiceProtocol() = default;

    // The release information, or nothing when it cannot be had (no site, a site that is not
    // https, a transport failure, a status other than 200, an unreadable document).
    virtual void fetchReleaseInfo(std::function<void(std::optional<ReleaseInfo>)> done) = 0;
    // True when this copy may run; every failure of the check allows it.
    virtual void checkMinimumVersion(std::function<void(bool allowed)> done) = 0;
    // Opens the maker's download page in the default browser; false when it could not.
    virtual bool openDownloadPage() = 0;
    // The version of the running program, "0" when it has none.
    virtual QString runningVersion() const = 0;
};

} // namespace lumadex
