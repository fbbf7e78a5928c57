#pragma once

#include "scrolling/ScrollingStitchWorkerProtocol.h"

#include <QFuture>
#include <QRectF>
#include <QString>
#include <expected>
#include <functional>

namespace lumadex {

// Why a stream did not start: a cancellation (a stop came first) is not reported to the user.
struct FrameSourceStartError {
    bool cancelled = false;
    QString description;
};

// The screen stream of a manual run. The handlers are read and written under the source's own
// lock; frames arrive on the source's thread.
class ScrollingFrameSourceProtocol {
public:
    using FrameHandler = std::function<void(const ScrollingSourceFrame&)>;
    using ErrorHandler = std::function<void(const QString& message)>;

    virtual ~ScrollingFrameSourceProtocol() = default;
    virtual void setFrameHandler(FrameHandler handler) = 0;
    virtual void setErrorHandler(ErrorHandler handler) = 0;
    // Streams the rectangle (window-list coordinates, points).
    virtual QFuture<std::expected<void, FrameSourceStartError>> start(const QRectF& region) = 0;
    virtual QFuture<void> stop() = 0;
};

} // namespace lumadex
