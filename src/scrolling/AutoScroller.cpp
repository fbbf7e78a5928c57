#include "scrolling/AutoScroller.h"

#include "capture/ScreenSnapshotProviderProtocol.h"
#include "platform/SyntheticScrollService.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumadex {

namespace {

bool cancelled(const AutoScroller::Task& task) {
    return task.isCancelled && task.isCancelled();
}

QImage greyThumbnail(const QImage& image) {
    const int side = AutoScroller::thumbnailSide;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

std::chrono::milliseconds boundedPause(double seconds) {
    if (!(seconds > 0)) {
        return std::chrono::milliseconds(0);
    }
    return std::chrono::milliseconds(std::lround(std::min(seconds, 60.0) * 1000));
}

AutoScroller::AutoScroller(AutoScrollConfig config, std::shared_ptr<SyntheticScrollService> scroll,
                           std::shared_ptr<ScreenSnapshotProviderProtocol> snapshots)
    : config_(config), scroll_(std::move(scroll)), snapshots_(std::move(snapshots)) {}

std::vector<int> AutoScroller::chunkDeltas(int amount, int chunks) {
    amount = std::max(amount, 1);
    const int n = std::clamp(chunks, 1, std::min(maximumChunks, amount));
    std::vector<int> deltas;
    for (int i = 0; i < n; ++i) {
        deltas.push_back(std::max(amount / n + (i < amount % n ? 1 : 0), 1));
    }
    return deltas;
}

void AutoScroller::scrollDown(int amount, const QRectF& region, int chunks, const Task& task,
                              std::function<void()> done) {
    scroll_->beginStep();
    postChunk(std::make_shared<std::vector<int>>(chunkDeltas(amount, chunks)), 0, region, task,
              std::move(done));
}

void AutoScroller::postChunk(std::shared_ptr<std::vector<int>> deltas, std::size_t index,
                             const QRectF& region, const Task& task, std::function<void()> done) {
    if (cancelled(task)) {
        done();
        return;
    }
    if (region.width() > 0 && region.height() > 0) {
        scroll_->scrollDown(region.center(), (*deltas)[index]);
    }
    if (index + 1 >= deltas->size()) {
        done();
        return;
    }
    QTimer::singleShot(chunkPause, task.context,
                       [this, deltas, index, region, task, done = std::move(done)]() mutable {
                           postChunk(deltas, index + 1, region, task, std::move(done));
                       });
}

std::optional<QImage> AutoScroller::still(const QRectF& rect) const {
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        return std::nullopt;
    }
    std::expected<QImage, CaptureError> image = snapshots_->captureRegion(rect);
    if (!image) {
        return std::nullopt;
    }
    return std::move(*image);
}

struct AutoScroller::StableWait {
    QRectF rect;
    Task task;
    std::function<void(std::optional<QImage>)> done;
    std::optional<QImage> previous;
    QDeadlineTimer deadline;
};

void AutoScroller::waitForStableContent(const QRectF& rect, const Task& task,
                                        std::function<void(std::optional<QImage>)> done) {
    auto wait = std::make_shared<StableWait>(rect, task, std::move(done));
    QTimer::singleShot(settleTime, task.context, [this, wait] {
        if (cancelled(wait->task)) {
            wait->done(still(wait->rect));
            return;
        }
        wait->previous = still(wait->rect);
        wait->deadline.setRemainingTime(boundedPause(config_.stabilizationTimeout));
        if (wait->deadline.hasExpired()) {
            wait->done(wait->previous ? wait->previous : still(wait->rect));
            return;
        }
        checkAgain(wait);
    });
}

void AutoScroller::checkAgain(std::shared_ptr<StableWait> wait) {
    QTimer::singleShot(boundedPause(config_.stabilizationCheckInterval), wait->task.context,
                       [this, wait] {
                           if (cancelled(wait->task)) {
                               wait->done(wait->previous);
                               return;
                           }
                           std::optional<QImage> current = still(wait->rect);
                           const bool expired = wait->deadline.hasExpired();
                           if (current) {
                               if ((wait->previous && frameSimilarity(*wait->previous, *current) >=
                                                          config_.identicalFrameThreshold) ||
                                   expired) {
                                   wait->done(std::move(current));
                                   return;
                               }
                               wait->previous = std::move(current);
                           } else if (expired) {
                               wait->done(wait->previous ? wait->previous : still(wait->rect));
                               return;
                           }
                           checkAgain(wait);
                       });
}

double AutoScroller::frameSimilarity(const QImage& a, const QImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.isNull() || a.width() == 0 ||
        a.height() == 0) {
        return 0;
    }
    const QImage x = greyThumbnail(a);
    const QImage y = greyThumbnail(b);
    if (x.isNull() || y.isNull()) {
        return 0;
    }
    long long sum = 0;
    for (int row = 0; row < thumbnailSide; ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int column = 0; column < thumbnailSide; ++column) {
            sum += std::abs(int(p[column]) - int(q[column]));
        }
    }
    const double pixels = thumbnailSide * thumbnailSide;
    return 1.0 - static_cast<double>(sum) / pixels / 255.0;
}

} // namespace lumadex
