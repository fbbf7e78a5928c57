#pragma once

#include <functional>

namespace lumadex {

// A two-way binding to one value the panels edit, with the undo rule of every backdrop control:
// `set` writes at once (the canvas follows) and takes no undo snapshot; `commit` takes exactly
// one. A drag calls `set` at every step and `commit` once on release; a click, a typed value or
// a swatch calls `apply`, which is one write and one snapshot.
template <typename T> struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
    std::function<void()> commit;

    void apply(const T& value) const {
        set(value);
        commit();
    }
};

} // namespace lumadex
