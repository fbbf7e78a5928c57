#pragma once

#include <QString>
#include <QStringView>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

// An ICU regular expression compiled with no flags, searched with bounds: a match cap, a
// wall-clock budget for the whole search that also stops a search stuck between two matches
// (catastrophic backtracking), a cancellation flag and a stack limit. Immutable once compiled,
// so one compiled expression may be searched from several threads at once.
class BoundedRegex {
public:
    struct Limits {
        int maxMatches = 1000;
        std::chrono::steady_clock::duration budget = std::chrono::seconds(2);
        const std::atomic_bool* cancelled = nullptr;
    };
    struct Range {
        qsizetype start = 0;
        qsizetype end = 0;
        bool operator==(const Range&) const = default;
    };
    struct Outcome {
        // Every match found before the search ended, in text order; zero-length ones left out.
        std::vector<Range> matches;
        // The budget, the cancellation or the stack limit ended the search before its end.
        bool stopped = false;
    };

    // Nothing when the expression does not compile.
    static std::optional<BoundedRegex> compile(const QString& expression);

    Outcome findAll(QStringView text, const Limits& limits) const;
    // Whether the expression matches anywhere (with the default limits).
    bool foundIn(QStringView text) const;

private:
    struct Compiled;
    explicit BoundedRegex(std::shared_ptr<const Compiled> compiled);

    std::shared_ptr<const Compiled> compiled_;
};

} // namespace lumadex
