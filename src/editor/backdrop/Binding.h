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

// A binding to one number inside a bound value: reads and writes go through the whole value.
template <typename T>
Binding<double> fieldBinding(const Binding<T>& whole, double T::*field, double factor = 1) {
    return {[whole, field, factor] { return whole.get().*field * factor; },
            [whole, field, factor](const double& v) {
                T value = whole.get();
                value.*field = v / factor;
                whole.set(value);
            },
            whole.commit};
}

} // namespace lumadex
