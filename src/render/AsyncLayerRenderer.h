#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace lumadex {

// Renders one layer's picture (a canvas layer, the backdrop render view) off the GUI thread,
// keyed by what the picture depends on.
// A request with the key of the render under way does nothing; one with the key of the picture
// on screen drops the render under way; any other key starts a render on the layer's own serial
// queue, and any render asked for before it is dropped: skipped if it has not started, its
// result thrown away if it has. Until the new
// picture arrives the last finished one stays on screen. Results reach the GUI thread through a
// queued call on `context`, so none arrives after the context is gone.
template <typename Key> class AsyncLayerRenderer {
public:
    using Render = std::function<std::optional<QImage>()>;

    AsyncLayerRenderer(QObject* context, std::function<void()> pictureChanged)
        : context_(context), pictureChanged_(std::move(pictureChanged)) {
        queue_.setMaxThreadCount(1);
    }
    ~AsyncLayerRenderer() {
        state_->cancel();
        queue_.waitForDone();
    }
    AsyncLayerRenderer(const AsyncLayerRenderer&) = delete;
    AsyncLayerRenderer& operator=(const AsyncLayerRenderer&) = delete;

    void request(const Key& key, Render render) {
        if (requestedKey_ && *requestedKey_ == key) {
            return;
        }
        requestedKey_ = key;
        const int generation = state_->advance();
        if (pictureKey_ == key) {
            return; // back to the picture on screen: nothing to render
        }
        std::shared_ptr<State> state = state_;
        QPointer<QObject> context = context_;
        queue_.start([this, state, context, generation, render = std::move(render), key] {
            if (!state->isCurrent(generation)) {
                return; // a newer request came in before this one started
            }
            std::optional<QImage> picture = render();
            if (!state->isCurrent(generation) || context.isNull()) {
                return;
            }
            QMetaObject::invokeMethod(
                context.data(),
                [this, state, generation, key, picture = std::move(picture)] {
                    if (!state->isCurrent(generation)) {
                        return; // stale: a newer render is on its way
                    }
                    picture_ = picture.value_or(QImage());
                    pictureKey_ = key;
                    pictureChanged_();
                },
                Qt::QueuedConnection);
        });
    }

    // Forgets the requested key and the picture, so the next request renders again.
    void clear() {
        state_->advance();
        requestedKey_.reset();
        pictureKey_.reset();
        picture_ = QImage();
    }

    const QImage& picture() const { return picture_; }
    const std::optional<Key>& pictureKey() const { return pictureKey_; }
    const std::optional<Key>& requestedKey() const { return requestedKey_; }
    bool isPending() const { return requestedKey_ != pictureKey_; }
    // Blocks until the queue is idle (tests and benchmarks); the result is still delivered by
    // the queued call.
    void waitForRender() { queue_.waitForDone(); }

private:
    struct State {
        std::mutex mutex;
        int generation = 0;
        int advance() {
            std::lock_guard lock(mutex);
            return ++generation;
        }
        void cancel() { advance(); }
        bool isCurrent(int value) {
            std::lock_guard lock(mutex);
            return generation == value;
        }
    };

    QObject* context_;
    std::function<void()> pictureChanged_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::optional<Key> requestedKey_;
    std::optional<Key> pictureKey_;
    QImage picture_;
    QThreadPool queue_;
};

} // namespace lumadex
