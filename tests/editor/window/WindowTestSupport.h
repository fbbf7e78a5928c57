#pragma once

#include "editor/core/EditorViewModel.h"

#include <QCoreApplication>
#include <QPromise>
#include <deque>

namespace lumadex::test {

// Loads a plain 40 x 30 capture of one colour.
inline void loadPlainCapture(EditorViewModel& viewModel, QColor color = Qt::blue) {
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    viewModel.loadCapture(image, QRectF(0, 0, 40, 30), QDateTime::currentDateTime());
}

// Operations (copies, pins) that finish when the test says so, in the order they started.
template <typename T> class PendingOperations {
public:
    QFuture<T> start() {
        promises_.emplace_back();
        promises_.back().start();
        return promises_.back().future();
    }
    std::size_t started() const { return promises_.size(); }

    // Finishes one and lets its continuations run.
    template <typename... Value> void finish(std::size_t index, Value&&... value) {
        if constexpr (sizeof...(Value) > 0) {
            promises_.at(index).addResult(std::forward<Value>(value)...);
        }
        promises_.at(index).finish();
        QCoreApplication::processEvents();
    }

private:
    std::deque<QPromise<T>> promises_;
};

} // namespace lumadex::test
