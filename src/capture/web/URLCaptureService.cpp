#include "capture/web/URLCaptureService.h"

#include "capture/web/WebSnapshotProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPromise>
#include <QTimer>
#include <cstdio>

namespace lumadex {

WebSnapshotHelperLaunch WebSnapshotHelperLaunch::installed() {
    return {QDir(QCoreApplication::applicationDirPath())
                .filePath(QString::fromLatin1(webSnapshot::helperName)),
            {}};
}

URLCaptureService::URLCaptureService(PublicURLValidator validator, WebSnapshotHelperLaunch helper,
                                     std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), validator_(std::move(validator)), helper_(std::move(helper)),
      timeout_(timeout) {}

URLCaptureService::~URLCaptureService() {
    if (promise_) {
        failCapture(CaptureError::Kind::cancelled);
    }
    cleanUpCapture();
}

QFuture<URLCaptureService::Result> URLCaptureService::captureURL(const QUrl& url,
                                                                 QSize viewportSize) {
    if (promise_) {
        return QtFuture::makeReadyFuture<Result>(
            std::unexpected(CaptureError(CaptureError::Kind::cancelled)));
    }
    const quint64 token = ++lastToken_;
    currentToken_ = token;
    promise_ = std::make_shared<QPromise<Result>>();
    promise_->start();
    QFuture<Result> future = promise_->future();

    // The time-out runs from before validation, so a slow resolver cannot hold the capture open.
    timeoutTimer_ = new QTimer(this);
    timeoutTimer_->setSingleShot(true);
    connect(timeoutTimer_, &QTimer::timeout, this, [this, token] {
        if (token == currentToken_) {
            failCapture(CaptureError::Kind::captureTimeout);
        }
    });
    timeoutTimer_->start(timeout_);

    validator_.validate(url).then(
        this, [this, token, url, viewportSize](std::expected<void, PublicURLValidationError> ok) {
            if (token != currentToken_) {
                return;
            }
            if (!ok) {
                failCapture(
                    CaptureError::systemError({QString::fromLatin1(webSnapshot::errorDomain),
                                               webSnapshot::urlRefusedCode, message(ok.error())}));
                return;
            }
            startHelper(token, url, viewportSize);
        });
    return future;
}

void URLCaptureService::startHelper(quint64 token, const QUrl& url, QSize viewportSize) {
    process_ = new QProcess(this);
    // The helper's diagnostics join ours; its standard output carries only the reply.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = helper_.leadingArguments;
    arguments << QStringLiteral("--width") << QString::number(viewportSize.width())
              << QStringLiteral("--height") << QString::number(viewportSize.height())
              << QStringLiteral("--") << url.toString(QUrl::FullyEncoded);
    connect(process_, &QProcess::finished, this, [this, token] { helperFinished(token); });
    connect(process_, &QProcess::errorOccurred, this, [this, token](QProcess::ProcessError error) {
        if (token == currentToken_ && error == QProcess::FailedToStart) {
            std::fprintf(stderr, "[URLCaptureService] cannot start %s: %s\n",
                         qPrintable(helper_.program), qPrintable(process_->errorString()));
            failCapture(
                CaptureError::systemError({QStringLiteral("QProcess"), int(error),
                                           tr("The web page renderer could not be started")}));
        }
    });
    process_->start(helper_.program, arguments, QIODevice::ReadOnly);
}

void URLCaptureService::helperFinished(quint64 token) {
    if (token != currentToken_ || process_ == nullptr) {
        return;
    }
    const QByteArray reply = process_->readAllStandardOutput();
    if (process_->exitStatus() != QProcess::NormalExit || reply.isEmpty()) {
        failCapture(CaptureError::systemError({QString::fromLatin1(webSnapshot::helperName),
                                               process_->exitCode(),
                                               tr("The web page renderer stopped unexpectedly")}));
        return;
    }
    auto image = webSnapshot::decodeReply(reply);
    if (!image) {
        failCapture(image.error());
        return;
    }
    Picture page = Picture::fromScaledImage(std::move(*image));
    const QRectF rect(QPointF(0, 0), page.pointSize);
    completeCapture({std::move(page), rect, QDateTime::currentDateTime()});
}

void URLCaptureService::completeCapture(CapturedImage image) {
    finish(std::move(image));
}

void URLCaptureService::failCapture(const CaptureError& error) {
    finish(std::unexpected(error));
}

void URLCaptureService::finish(Result result) {
    currentToken_ = 0;
    if (auto promise = std::move(promise_)) {
        promise->addResult(std::move(result));
        promise->finish();
    }
    cleanUpCapture();
}

void URLCaptureService::cleanUpCapture() {
    if (timeoutTimer_) {
        timeoutTimer_->stop();
        timeoutTimer_->deleteLater();
        timeoutTimer_ = nullptr;
    }
    if (process_) {
        process_->disconnect(this);
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(3000);
        }
        process_->deleteLater();
        process_ = nullptr;
    }
}

} // namespace lumadex
