// The coordinator's other sources of an image: a public web page rendered off screen, and an
// image the user already has on the clipboard or in a file.
#include "capture/CaptureCoordinator.h"

#include "capture/EditorWindowCoordinatorProtocol.h"
#include "capture/web/PublicURLValidator.h"
#include "capture/web/URLCaptureServiceProtocol.h"

#include <QFutureWatcher>
#include <cstdio>

namespace lumadex {

void CaptureCoordinator::captureURL(const QString& text) {
    if (isCapturing_) {
        return; // commands never queue; the typed address is dropped
    }
    // Strict parsing adds no scheme and refuses what is not a URL, a leading blank included.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || !PublicURLValidator::normalizedHost(url)) {
        showInvalidURLAlert();
        return;
    }
    if (!services_.urlCaptureService) {
        std::fprintf(stderr, "[CaptureCoordinator] No web page capture service\n");
        showCaptureErrorAlert(CaptureError::systemError(
            {QStringLiteral("URLCaptureService"), -1, tr("Web page capture is not available")}));
        return;
    }
    // Resolution and the public-address test happen inside the capture service.
    setIsCapturing(true);
    lastError_.reset();

    // The watcher belongs to the coordinator, so a capture that outlives it reports to no one.
    auto* watcher = new QFutureWatcher<URLCaptureServiceProtocol::Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QFuture<URLCaptureServiceProtocol::Result> future = watcher->future();
        // A service that went away without an answer counts as a cancelled capture.
        const URLCaptureServiceProtocol::Result result =
            future.resultCount() > 0 ? future.result()
                                     : std::unexpected(CaptureError(CaptureError::Kind::cancelled));
        if (result) {
            lastCapturedImage_ = *result;
            services_.editorWindowCoordinator->openEditor(*result);
            autoRedactIfEnabled();
            services_.editorWindowCoordinator->activateApplication();
        } else {
            handleCaptureError(result.error());
        }
        setIsCapturing(false);
    });
    watcher->setFuture(services_.urlCaptureService->captureURL(url, webPageViewport));
}

void CaptureCoordinator::openImageInEditor(const QImage& image) {
    const CapturedImage capture{Picture::fromScaledImage(image),
                                QRectF(QPointF(0, 0), image.deviceIndependentSize()),
                                QDateTime::currentDateTime()};
    lastCapturedImage_ = capture;
    services_.editorWindowCoordinator->openEditor(capture);
    autoRedactIfEnabled();
    services_.editorWindowCoordinator->activateApplication();
}

void CaptureCoordinator::showInvalidURLAlert() {
    services_.showAlert(tr("Invalid URL"),
                        tr("Please enter a valid public http/https URL (e.g. %1)")
                            .arg(QStringLiteral("https://example.com")));
}

} // namespace lumadex
