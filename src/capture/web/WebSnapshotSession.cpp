#include "capture/web/WebSnapshotSession.h"

#include "capture/web/PublicRequestInterceptor.h"
#include "capture/web/WebSnapshotProtocol.h"

#include <QMetaEnum>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace lumadex {

namespace {
// Chromium's network error codes that are not failures of the capture: a load cancelled by a
// newer navigation, and a request the interceptor blocked (it reports refused navigations
// itself).
constexpr int abortedCode = -3;
constexpr int blockedByClientCode = -20;
} // namespace

WebSnapshotSession::WebSnapshotSession(QUrl url, QSize viewportSize, PublicURLValidator validator,
                                       QObject* parent)
    : QObject(parent), url_(std::move(url)), viewportSize_(viewportSize),
      interceptor_(std::make_unique<PublicRequestInterceptor>(std::move(validator))),
      // A profile without a storage name is off the record: nothing reaches the disk.
      profile_(std::make_unique<QWebEngineProfile>()) {
    profile_->setHttpUserAgent(QString::fromLatin1(webSnapshot::userAgent));
    profile_->setUrlRequestInterceptor(interceptor_.get());
    page_ = std::make_unique<QWebEnginePage>(profile_.get());
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view_ = std::make_unique<QWebEngineView>();
    view_->setPage(page_.get());
    view_->resize(viewportSize_);

    connect(interceptor_.get(), &PublicRequestInterceptor::navigationRefused, this,
            &WebSnapshotSession::refuse);
    connect(page_.get(), &QWebEnginePage::loadingChanged, this,
            &WebSnapshotSession::loadingChanged);
}

WebSnapshotSession::~WebSnapshotSession() {
    view_.reset();
    page_.reset();
    profile_.reset();
}

void WebSnapshotSession::start() {
    // The helper runs on the offscreen platform, so showing the view puts nothing on screen.
    view_->show();
    page_->load(url_);
}

void WebSnapshotSession::refuse(PublicURLValidationError error) {
    finish(std::unexpected(
        CaptureError::systemError({QString::fromLatin1(webSnapshot::errorDomain),
                                   webSnapshot::navigationRefusedCode, message(error)})));
}

void WebSnapshotSession::loadingChanged(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        // Each finished load schedules its own snapshot; the first one decides.
        QTimer::singleShot(webSnapshot::snapshotDelayMilliseconds, this,
                           &WebSnapshotSession::takeSnapshot);
        return;
    }
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus ||
        info.errorCode() == abortedCode || info.errorCode() == blockedByClientCode) {
        return;
    }
    const char* domain =
        QMetaEnum::fromType<QWebEngineLoadingInfo::ErrorDomain>().valueToKey(info.errorDomain());
    finish(std::unexpected(CaptureError::systemError(
        {QStringLiteral("QtWebEngine.%1").arg(QLatin1String(domain ? domain : "")),
         info.errorCode(), info.errorString()})));
}

void WebSnapshotSession::takeSnapshot() {
    if (decided_) {
        return;
    }
    if (!view_) {
        finish(std::unexpected(
            CaptureError::systemError({QString::fromLatin1(webSnapshot::errorDomain),
                                       webSnapshot::snapshotMissingCode,
                                       {}})));
        return;
    }
    const QImage image = view_->grab().toImage();
    if (image.isNull()) {
        finish(std::unexpected(CaptureError(CaptureError::Kind::invalidRegion)));
        return;
    }
    finish(image);
}

void WebSnapshotSession::finish(Result result) {
    if (decided_) {
        return;
    }
    decided_ = true;
    page_->triggerAction(QWebEnginePage::Stop);
    emit finished(result);
}

} // namespace lumadex
