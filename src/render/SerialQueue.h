#pragma once

#include <QThreadPool>

#include <latch>
#include <utility>

namespace lumadex {

// A named serial queue: a thread pool with a single thread, so the work handed to it runs one
// piece at a time, in order.
inline void makeSerialQueue(QThreadPool& pool, const QString& name) {
    pool.setObjectName(name);
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(30000);
}

// Runs `work` on the queue's thread and waits for it. Unlike QFuture::waitForFinished, this never
// runs the work on the calling thread, so two callers can never overlap. Must not be called from
// the queue itself (it would wait for itself).
template <typename Work> void runSynchronously(QThreadPool& queue, Work&& work) {
    std::latch done(1);
    queue.start([&] {
        std::forward<Work>(work)();
        done.count_down();
    });
    done.wait();
}

} // namespace lumadex
