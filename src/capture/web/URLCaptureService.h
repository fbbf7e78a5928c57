#pragma once

#include "capture/CaptureError.h"
#include "capture/web/PublicURLValidator.h"
#include "capture/web/URLCaptureServiceProtocol.h"
#include "model/CapturedImage.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <expected>
#include <memory>

class QProcess;
class QTimer;
template <typename T> class QPromise;

namespace lumadex {

// How the web page helper is started: the program and arguments placed before the capture's
// own ones. The default is lumadex-web-snapshot next to the running program.
struct WebSnapshotHelperLaunch {
    QString program;
    QStringList leadingArguments;

    static WebSnapshotHelperLaunch installed();
};

// Turns a public web page into a screenshot without showing it. The URL is checked, then the
// page is loaded and photographed by the lumadex-web-snapshot helper process (the only program
// that links the web engine), which checks every request of the page the same way. A capture
// that has no image after the time-out fails and its helper is killed.
class URLCaptureService : public QObject, public URLCaptureServiceProtocol {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{30'000};

    explicit URLCaptureService(
        PublicURLValidator validator = PublicURLValidator(),
        WebSnapshotHelperLaunch helper = WebSnapshotHelperLaunch::installed(),
        std::chrono::milliseconds timeout = defaultTimeout, QObject* parent = nullptr);
    ~URLCaptureService() override;

    // Captures the visible viewport (in points) of the page. Runs on the GUI thread; the future
    // finishes there, exactly once. One capture at a time: a second call while one runs is
    // refused with CaptureError::cancelled.
    QFuture<Result> captureURL(const QUrl& url, QSize viewportSize) override;
    bool isCapturing() const { return promise_ != nullptr; }

private:
    void startHelper(quint64 token, const QUrl& url, QSize viewportSize);
    void helperFinished(quint64 token);
    void completeCapture(CapturedImage image);
    void failCapture(const CaptureError& error);
    void finish(Result result);
    void cleanUpCapture();

    PublicURLValidator validator_;
    WebSnapshotHelperLaunch helper_;
    std::chrono::milliseconds timeout_;
    // Each capture has its own token; a time-out or helper report of an earlier capture finds a
    // different token and does nothing.
    quint64 currentToken_ = 0;
    quint64 lastToken_ = 0;
    std::shared_ptr<QPromise<Result>> promise_;
    QTimer* timeoutTimer_ = nullptr;
    QProcess* process_ = nullptr;
};

} // namespace lumadex
