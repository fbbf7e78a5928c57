#pragma once

#include "app/update/UpdateServiceProtocol.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <expected>
#include <functional>

namespace lumadex {

// What one update check found.
enum class UpdateCheckOutcome {
    upToDate,           // the latest release is not newer than this copy
    updateAvailable,    // a newer release exists; the download page was offered
    releaseInfoMissing, // the release information could not be had
};

// The result of a check, as the updater shows it to the user after a check the user asked for.
struct UpdateCheckReport {
    UpdateCheckOutcome outcome = UpdateCheckOutcome::releaseInfoMissing;
    QString latestVersion; // empty unless the release information arrived
    bool downloadPageOpened = false;
};

// The program's small updater: inert until started; then, while automatic checks are on, it
// asks for the release information a minute after start and once a day, and opens the
// download page when a newer release is out (once per release and run). A check the user asks
// for does the same and reports its outcome.
class UpdaterController : public QObject {
    Q_OBJECT
public:
    struct Schedule {
        std::chrono::milliseconds firstCheckDelay = std::chrono::minutes(1);
        std::chrono::milliseconds checkInterval = std::chrono::hours(24);
    };
    using Presenter = std::function<void(const UpdateCheckReport&)>;

    // `service` must outlive the controller. `validateSite` tells whether the configured
    // release site is usable; `presenter` shows the outcome of user-initiated checks (the
    // default shows a small non-modal message).
    UpdaterController(UpdateServiceProtocol& service,
                      std::function<std::expected<void, UpdaterError>()> validateSite,
                      Schedule schedule, Presenter presenter = {}, QObject* parent = nullptr);

    bool automaticallyChecksForUpdates() const { return automaticChecks_; }
    void setAutomaticallyChecksForUpdates(bool enabled);

    std::expected<void, UpdaterError> startUpdater();
    bool isStarted() const { return started_; }

    // Whether a user-initiated check can begin now: started and no check under way.
    bool canCheckForUpdates() const;
    // A user-initiated check; does nothing while canCheckForUpdates is false.
    void checkForUpdates();

signals:
    void updateCheckStarted(bool userInitiated);
    void updateCheckFinished(const lumadex::UpdateCheckReport& report, bool userInitiated);

private:
    void runCheck(bool userInitiated);
    void finishCheck(const std::optional<ReleaseInfo>& info, bool userInitiated);
    void scheduleAutomaticChecks();

    UpdateServiceProtocol& service_;
    std::function<std::expected<void, UpdaterError>()> validateSite_;
    Schedule schedule_;
    Presenter presenter_;
    QTimer timer_;
    bool automaticChecks_ = true;
    bool started_ = false;
    bool checking_ = false;
    QString lastAnnouncedVersion_;
};

// The default presenter: a non-modal message box, texts shown as plain text.
void showUpdateCheckReport(const UpdateCheckReport& report);

} // namespace lumadex
Q_DECLARE_METATYPE(lumadex::UpdateCheckReport)
