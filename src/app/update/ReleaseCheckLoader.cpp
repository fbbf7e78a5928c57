#include "app/update/ReleaseCheckLoader.h"

#include "app/update/ReleaseSiteSetting.h"
#include "platform/UserDefaults.h"

#include <cstdio>

namespace lumadex {

ReleaseCheckLoader& ReleaseCheckLoader::shared() {
    // Never destroyed: the check's network objects must not outlive the application object
    // in a static destructor.
    static auto* loader = new ReleaseCheckLoader(
        ReleaseCheckHost{[] { return storedReleaseSite(UserDefaults::standard()); }});
    return *loader;
}

ReleaseCheckLoader::ReleaseCheckLoader(ReleaseCheckHost host, const QString& folder)
    : host_(std::move(host)), module_(QString::fromLatin1(kReleaseCheckModuleFile),
                                      QByteArray(kReleaseCheckFactorySymbol), folder) {}

ReleaseCheck* ReleaseCheckLoader::launchIfReleaseSiteIsSet(bool automaticallyChecksForUpdates) {
    if (!tried_ && host_.releaseSite().trimmed().isEmpty()) {
        return nullptr;
    }
    return releaseCheck(automaticallyChecksForUpdates);
}

ReleaseCheck* ReleaseCheckLoader::releaseCheck(bool automaticallyChecksForUpdates) {
    if (tried_) {
        return check_;
    }
    tried_ = true;
    const auto factory = module_.factory<ReleaseCheckFactory>();
    if (!factory) {
        std::fprintf(stderr, "[ReleaseCheckLoader] No release check: %s\n",
                     qUtf8Printable(factory.error()));
        return nullptr;
    }
    check_ = (*factory)(host_);
    if (check_ != nullptr) {
        check_->launch(automaticallyChecksForUpdates);
    }
    return check_;
}

} // namespace lumadex
