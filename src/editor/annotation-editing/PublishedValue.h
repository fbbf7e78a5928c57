#pragma once

#include <functional>
#include <utility>

namespace lumadex {

// One value a part object keeps and its view model publishes. The part reads and assigns it;
// the view model attaches one listener, which emits the property's change signal. Every
// assignment notifies, also when the value does not change, as the editor's views expect.
template <typename T> class PublishedValue {
public:
    PublishedValue() = default;
    explicit PublishedValue(T initial) : value_(std::move(initial)) {}
    PublishedValue(const PublishedValue&) = delete;
    PublishedValue& operator=(const PublishedValue&) = delete;

    const T& get() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        notify();
    }
    // Changes the value in place (appending to a long list without copying it), then notifies.
    template <typename Change> void change(Change&& change) {
        std::forward<Change>(change)(value_);
        notify();
    }
    // The one listener; a part tested on its own may have none.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void notify() {
        if (listener_) {
            listener_();
        }
    }

    T value_{};
    std::function<void()> listener_;
};

} // namespace lumadex
