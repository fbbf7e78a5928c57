#include "app/update/UpdaterController.h"

#include "app/update/VersionComparison.h"

#include <QMessageBox>
#include <QPointer>
#include <cstdio>

namespace lumadex {

QString message(UpdaterError error) {
    switch (error) {
    case UpdaterError::alreadyStarted:
        return QStringLiteral("The updater is already running.");
    case UpdaterError::invalidReleaseSite:
        return QStringLiteral("The release site is not a valid https address.");
    }
    return {};
}

UpdaterController::UpdaterController(
    UpdateServiceProtocol& service, std::function<std::expected<void, UpdaterError>()> validateSite,
    Schedule schedule, Presenter presenter, QObject* parent)
    : QObject(parent), service_(service), validateSite_(std::move(validateSite)),
      schedule_(schedule),
      presenter_(presenter ? std::move(presenter) : Presenter(showUpdateCheckReport)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The next automatic check is due a full interval after this one.
        timer_.start(schedule_.checkInterval);
        if (!checking_) {
            runCheck(false);
        }
    });
}

void UpdaterController::setAutomaticallyChecksForUpdates(bool enabled) {
    automaticChecks_ = enabled;
    scheduleAutomaticChecks();
}

std::expected<void, UpdaterError> UpdaterController::startUpdater() {
    if (started_) {
        return std::unexpected(UpdaterError::alreadyStarted);
    }
    if (validateSite_) {
        if (auto valid = validateSite_(); !valid) {
            return valid;
        }
    }
    started_ = true;
    scheduleAutomaticChecks();
    return {};
}

bool UpdaterController::canCheckForUpdates() const {
    return started_ && !checking_;
}

void UpdaterController::checkForUpdates() {
    if (!canCheckForUpdates()) {
        std::fprintf(stderr, "[UpdaterController] An update check cannot begin now.\n");
        return;
    }
    runCheck(true);
}

void UpdaterController::scheduleAutomaticChecks() {
    if (started_ && automaticChecks_) {
        if (!timer_.isActive()) {
            timer_.start(schedule_.firstCheckDelay);
        }
    } else {
        timer_.stop();
    }
}

void UpdaterController::runCheck(bool userInitiated) {
    checking_ = true;
    emit updateCheckStarted(userInitiated);
    QPointer<UpdaterController> self(this);
    service_.fetchReleaseInfo([self, userInitiated](std::optional<ReleaseInfo> info) {
        if (self) {
            self->finishCheck(info, userInitiated);
        }
    });
}

void UpdaterController::finishCheck(const std::optional<ReleaseInfo>& info, bool userInitiated) {
    checking_ = false;
    UpdateCheckReport report;
    if (info) {
        report.latestVersion = info->version;
        const bool newer = !versionIsAtLeast(service_.runningVersion(), info->version);
        report.outcome = newer ? UpdateCheckOutcome::updateAvailable : UpdateCheckOutcome::upToDate;
        // An automatic check offers each release once per run; the user's own check always.
        if (newer && (userInitiated || info->version != lastAnnouncedVersion_)) {
            lastAnnouncedVersion_ = info->version;
            report.downloadPageOpened = service_.openDownloadPage();
        }
    }
    if (userInitiated) {
        presenter_(report);
    }
    emit updateCheckFinished(report, userInitiated);
}

void showUpdateCheckReport(const UpdateCheckReport& report) {
    QString title;
    QString text;
    switch (report.outcome) {
    case UpdateCheckOutcome::upToDate:
        title = QObject::tr("You're up to date!");
        text = QObject::tr("Lumadex %1 is the latest version.").arg(report.latestVersion);
        break;
    case UpdateCheckOutcome::updateAvailable:
        title = QObject::tr("A new version of Lumadex is available!");
        text = report.downloadPageOpened
                   ? QObject::tr("Lumadex %1 can be downloaded from the page opened in your "
                                 "browser.")
                         .arg(report.latestVersion)
                   : QObject::tr("Lumadex %1 is available, but the download page could not be "
                                 "opened.")
                         .arg(report.latestVersion);
        break;
    case UpdateCheckOutcome::releaseInfoMissing:
        title = QObject::tr("Update Error!");
        text = QObject::tr("The update information could not be retrieved.");
        break;
    }
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace lumadex
