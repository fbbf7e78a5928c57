#pragma once

#include "editor/window/DelayClock.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex::test {

// Time that moves only when the test says so.
class ManualDelayClock : public DelayClock {
public:
    std::unique_ptr<DelayedCall> after(double seconds, std::function<void()> function) override {
        auto entry = std::make_shared<Entry>(Entry{now_ + seconds, std::move(function)});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    // Runs, in order of their time, the calls that fall due within `seconds` from now.
    void advance(double seconds) {
        const double end = now_ + seconds;
        for (;;) {
            std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
            auto next =
                std::min_element(entries_.begin(), entries_.end(),
                                 [](const auto& a, const auto& b) { return a->due < b->due; });
            if (next == entries_.end() || (*next)->due > end + 1e-9) {
                break;
            }
            std::shared_ptr<Entry> entry = *next;
            entries_.erase(next);
            now_ = std::max(now_, entry->due);
            entry->cancelled = true;
            const std::function<void()> run = std::move(entry->function);
            run();
        }
        now_ = end;
    }

    int pending() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const auto& entry) { return !entry->cancelled; }));
    }

private:
    struct Entry {
        double due;
        std::function<void()> function;
        bool cancelled = false;
    };
    struct Handle : DelayedCall {
        explicit Handle(std::shared_ptr<Entry> entry) : entry(std::move(entry)) {}
        ~Handle() override { entry->cancelled = true; }
        std::shared_ptr<Entry> entry;
    };

    double now_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace lumadex::test
