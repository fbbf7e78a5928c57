#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>

namespace lumadex::test {

// Runs the GUI thread's events until the future has finished (continuations on the GUI thread
// need them), for at most `limitMs`.
template <typename T> bool waitFor(const QFuture<T>& future, int limitMs = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!future.isFinished() && timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    return future.isFinished();
}

} // namespace lumadex::test
