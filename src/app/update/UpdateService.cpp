#include "app/update/UpdateService.h"

#include "app/update/VersionComparison.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <cstdio>

namespace lumadex {

namespace {

void printFetchFailure(const QString& error) {
    std::fprintf(stderr, "[UpdateService] Failed to fetch release info: %s\n",
                 qUtf8Printable(error));
}

// Delivers a result after the caller has returned, as a network answer would.
template <typename Result>
void deliverLater(QObject* context, std::function<void(Result)> done, Result result) {
    QMetaObject::invokeMethod(
        context, [done = std::move(done), result = std::move(result)] { done(result); },
        Qt::QueuedConnection);
}

} // namespace

UpdateService::UpdateService(UpdateServiceConfiguration configuration, QObject* parent)
    : QObject(parent), configuration_(std::move(configuration)) {
    if (!configuration_.releaseSite) {
        configuration_.releaseSite = [] { return QString(); };
    }
    if (!configuration_.openUrl) {
        configuration_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }
    auto validateSite = [this]() -> std::expected<void, UpdaterError> {
        const auto address = siteAddress(u"/api/release");
        if (!address && address.error() != ReleaseSiteError::notConfigured) {
            return std::unexpected(UpdaterError::invalidReleaseSite);
        }
        return {};
    };
    updaterController_ = std::make_unique<UpdaterController>(*this, std::move(validateSite),
                                                             configuration_.updaterSchedule,
                                                             configuration_.updaterPresenter);
}

UpdateService::~UpdateService() = default;

void UpdateService::setAutomaticallyChecksForUpdates(bool enabled) {
    updaterController_->setAutomaticallyChecksForUpdates(enabled);
}

void UpdateService::startUpdater() {
    if (auto started = updaterController_->startUpdater(); !started) {
        std::fprintf(stderr, "[UpdateService] Failed to start updater: %s\n",
                     qUtf8Printable(message(started.error())));
    }
}

std::expected<QUrl, ReleaseSiteError> UpdateService::siteAddress(QStringView path) const {
    return releaseSiteAddress(configuration_.releaseSite(), path);
}

QNetworkAccessManager& UpdateService::network() {
    if (network_ == nullptr) {
        network_ = new QNetworkAccessManager(this);
    }
    return *network_;
}

void UpdateService::fetchReleaseInfo(std::function<void(std::optional<ReleaseInfo>)> done) {
    const auto address = siteAddress(u"/api/release");
    if (!address) {
        // No site means no release check; a site that is not https is never contacted.
        if (address.error() != ReleaseSiteError::notConfigured) {
            std::fprintf(stderr, "[UpdateService] Release check skipped: %s\n",
                         qUtf8Printable(message(address.error())));
        }
        deliverLater<std::optional<ReleaseInfo>>(this, std::move(done), std::nullopt);
        return;
    }
    QNetworkRequest request(*address);
    request.setTransferTimeout(static_cast<int>(configuration_.transferTimeout.count()));
    if (configuration_.sslConfiguration) {
        request.setSslConfiguration(*configuration_.sslConfiguration);
    }
    // Redirects are followed only while they stay on https (Qt's default policy), so the
    // answer always comes over TLS.
    QNetworkReply* reply = network().get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            // No HTTP answer at all: a transport failure.
            printFetchFailure(reply->errorString());
            done(std::nullopt);
            return;
        }
        if (status.toInt() != 200) {
            done(std::nullopt); // an answer other than 200 is dropped silently
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            printFetchFailure(reply->errorString());
            done(std::nullopt);
            return;
        }
        auto info = decodeReleaseInfo(reply->readAll());
        if (!info) {
            printFetchFailure(info.error().message());
            done(std::nullopt);
            return;
        }
        done(std::move(*info));
    });
}

void UpdateService::checkMinimumVersion(std::function<void(bool allowed)> done) {
    QPointer<UpdateService> self(this);
    fetchReleaseInfo([self, done = std::move(done)](std::optional<ReleaseInfo> info) {
        if (!self || !info || !info->minimumVersion) {
            done(true);
            return;
        }
        done(isVersion(self->runningVersion(), *info->minimumVersion));
    });
}

bool UpdateService::openDownloadPage() {
    const auto address = siteAddress(u"/download");
    if (!address) {
        return false;
    }
    return configuration_.openUrl(*address);
}

QString UpdateService::runningVersion() const {
    const QString version =
        configuration_.runningVersion.value_or(QCoreApplication::applicationVersion());
    return version.isEmpty() ? QStringLiteral("0") : version;
}

bool UpdateService::isVersion(QStringView a, QStringView b) {
    return versionIsAtLeast(a, b);
}

} // namespace lumadex
