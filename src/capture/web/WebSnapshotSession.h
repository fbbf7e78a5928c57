#pragma once

#include "capture/CaptureError.h"
#include "capture/web/PublicURLValidator.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <expected>
#include <memory>

class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace lumadex {

class PublicRequestInterceptor;

// One page capture inside the helper: an off-the-record profile whose every request is checked
// by the public request interceptor (and every connection by the helper's proxy), JavaScript
// off, the fixed desktop user agent, a view of the viewport size, and a snapshot of the viewport
// two seconds after a load finishes. Reports its result once.
class WebSnapshotSession : public QObject {
    Q_OBJECT
public:
    using Result = std::expected<QImage, CaptureError>;

    WebSnapshotSession(QUrl url, QSize viewportSize, PublicURLValidator validator,
                       QObject* parent = nullptr);
    ~WebSnapshotSession() override;

    void start();
    // Ends the capture with the refused navigation error: the page tried to reach an address
    // that is not public (the request interceptor and the helper's proxy both report here).
    void refuse(PublicURLValidationError error);

signals:
    void finished(const lumadex::WebSnapshotSession::Result& result);

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void takeSnapshot();
    void finish(Result result);

    QUrl url_;
    QSize viewportSize_;
    bool decided_ = false;
    // Declared in the order the engine needs them torn down in reverse: the view and the page
    // before their profile, the profile before its interceptor.
    std::unique_ptr<PublicRequestInterceptor> interceptor_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<QWebEnginePage> page_;
    std::unique_ptr<QWebEngineView> view_;
};

} // namespace lumadex
