// The release-check module's entry point: builds the update service, its updater and the
// "Update Required" window over what the program hands in.
#include "app/update/ForceUpdateWindow.h"
#include "app/update/ReleaseCheck.h"
#include "app/update/UpdateService.h"
#include "settings/SettingsHostServices.h"

#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <type_traits>

namespace lumadex {
namespace {

class ModuleReleaseCheck final : public ReleaseCheck, public UpdaterControlProtocol {
public:
    explicit ModuleReleaseCheck(const ReleaseCheckHost& host)
        : service_(configuration(host)), forceUpdate_(service_) {}

    void launch(bool automaticallyChecksForUpdates) override {
        service_.setAutomaticallyChecksForUpdates(automaticallyChecksForUpdates);
        service_.startUpdater();
        // The status menu and the hot keys already work, and keep working while the
        // "Update Required" window is shown.
        service_.checkMinimumVersion([this](bool allowed) {
            if (!allowed) {
                forceUpdate_.showForceUpdateWindow();
            }
        });
    }

    UpdaterControlProtocol& updater() override { return *this; }

    void setAutomaticallyChecksForUpdates(bool enabled) override {
        service_.setAutomaticallyChecksForUpdates(enabled);
    }
    bool canCheckForUpdates() const override {
        return service_.updaterController().canCheckForUpdates();
    }
    void checkForUpdates() override { service_.updaterController().checkForUpdates(); }

private:
    static UpdateServiceConfiguration configuration(const ReleaseCheckHost& host) {
        UpdateServiceConfiguration configuration;
        configuration.releaseSite = host.releaseSite;
        return configuration;
    }

    UpdateService service_;
    ForceUpdateWindowController forceUpdate_;
};

} // namespace
} // namespace lumadex

// No exception leaves the module: a failure is printed and the program runs without the check.
extern "C" Q_DECL_EXPORT lumadex::ReleaseCheck*
lumadexCreateReleaseCheck(const lumadex::ReleaseCheckHost& host) {
    // The signature the program calls through.
    static_assert(
        std::is_same_v<decltype(&lumadexCreateReleaseCheck), lumadex::ReleaseCheckFactory>);
    try {
        return new lumadex::ModuleReleaseCheck(host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[ReleaseCheck] The release check could not be built: %s\n",
                     error.what());
        return nullptr;
    }
}
