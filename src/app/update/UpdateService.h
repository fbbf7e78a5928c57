#pragma once

#include "app/update/ReleaseSite.h"
#include "app/update/UpdateServiceProtocol.h"
#include "app/update/UpdaterController.h"

#include <QObject>
#include <QSslConfiguration>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace lumadex {

// What the update service depends on, so that tests can point it at a server of their own.
struct UpdateServiceConfiguration {
    // The maker's web site, read on each use (the program passes the "com.lumadex.releaseSite"
    // setting); without it there is no site and no request is ever made.
    std::function<QString()> releaseSite;
    // The running version; by default the application's version.
    std::optional<QString> runningVersion;
    // TLS settings of the release request; by default Qt's, which trust the system's CAs.
    std::optional<QSslConfiguration> sslConfiguration;
    // Opens an address in the default browser; by default QDesktopServices::openUrl.
    std::function<bool(const QUrl&)> openUrl;
    // A release request that stalls this long fails (the usual default of a URL session).
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);
    UpdaterController::Schedule updaterSchedule;
    UpdaterController::Presenter updaterPresenter;
};

// Connects the program to its updater and asks the maker's release endpoint, once per launch,
// whether this copy may still run. Lives on the GUI thread; requests never block it.
class UpdateService final : public QObject, public UpdateServiceProtocol {
    Q_OBJECT
public:
    explicit UpdateService(UpdateServiceConfiguration configuration = {},
                           QObject* parent = nullptr);
    ~UpdateService() override;

    // The updater; other parts reach it only through here.
    UpdaterController& updaterController() { return *updaterController_; }
    const UpdaterController& updaterController() const { return *updaterController_; }

    // Shorthand for the updater's automatic-check flag, set at launch from the settings.
    void setAutomaticallyChecksForUpdates(bool enabled);
    // Starts the updater; a failure is printed and otherwise ignored.
    void startUpdater();

    void fetchReleaseInfo(std::function<void(std::optional<ReleaseInfo>)> done) override;
    void checkMinimumVersion(std::function<void(bool allowed)> done) override;
    bool openDownloadPage() override;
    QString runningVersion() const override;

    // Whether version `a` is at least version `b` (see versionIsAtLeast).
    static bool isVersion(QStringView a, QStringView b);

    // The address of `path` on the configured site, https only.
    std::expected<QUrl, ReleaseSiteError> siteAddress(QStringView path) const;

private:
    QNetworkAccessManager& network();

    UpdateServiceConfiguration configuration_;
    std::unique_ptr<UpdaterController> updaterController_;
    QNetworkAccessManager* network_ = nullptr; // created on the first request
};

} // namespace lumadex
