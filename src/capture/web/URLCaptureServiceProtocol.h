#pragma once

#include "capture/CaptureError.h"
#include "model/CapturedImage.h"

#include <QFuture>
#include <QSize>
#include <QUrl>
#include <expected>

namespace lumadex {

// Renders a public web page off screen and gives its visible viewport as a capture.
class URLCaptureServiceProtocol {
public:
    using Result = std::expected<CapturedImage, CaptureError>;

    virtual ~URLCaptureServiceProtocol() = default;
    // The future finishes on the GUI thread, exactly once, within the service's time-out.
    virtual QFuture<Result> captureURL(const QUrl& url, QSize viewportSize) = 0;
};

} // namespace lumadex
