#include "redaction/BoundedRegex.h"

#include <unicode/regex.h>

#include <algorithm>

namespace lumadex {

namespace {

using Clock = std::chrono::steady_clock;

// A deep backtracking stack is refused instead of growing without bound.
constexpr int32_t stackLimitBytes = 8 * 1024 * 1024;

struct SearchWatch {
    Clock::time_point deadline;
    const std::atomic_bool* cancelled;
};

// Called by ICU every few thousand steps of the engine, also between matches.
UBool keepSearching(const void* context, int32_t) {
    const auto* watch = static_cast<const SearchWatch*>(context);
    if (watch->cancelled != nullptr && watch->cancelled->load(std::memory_order_relaxed)) {
        return false;
    }
    return Clock::now() < watch->deadline;
}

// ICU's own limit counts engine steps of roughly a millisecond: a backstop for one find() in
// case the clock callback is never reached; the callback keeps the exact budget.
int32_t stepLimitFor(Clock::duration budget) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(budget).count();
    return static_cast<int32_t>(std::clamp<long long>(millis * 50, 1, INT32_MAX));
}

} // namespace

struct BoundedRegex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

BoundedRegex::BoundedRegex(std::shared_ptr<const Compiled> compiled)
    : compiled_(std::move(compiled)) {}

std::optional<BoundedRegex> BoundedRegex::compile(const QString& expression) {
    const icu::UnicodeString source(reinterpret_cast<const char16_t*>(expression.utf16()),
                                    static_cast<int32_t>(expression.size()));
    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(source, 0, where, status));
    if (U_FAILURE(status) || !compiled->pattern) {
        return std::nullopt;
    }
    return BoundedRegex(std::move(compiled));
}

BoundedRegex::Outcome BoundedRegex::findAll(QStringView text, const Limits& limits) const {
    Outcome outcome;
    const icu::UnicodeString input(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher) {
        outcome.stopped = true;
        return outcome;
    }
    const Clock::time_point start = Clock::now();
    const SearchWatch watch{start + limits.budget, limits.cancelled};
    matcher->setTimeLimit(stepLimitFor(limits.budget), status);
    matcher->setStackLimit(stackLimitBytes, status);
    matcher->setMatchCallback(keepSearching, &watch, status);
    while (U_SUCCESS(status) && matcher->find(status)) {
        // A match reported after the budget is dropped, as the search is over.
        if (Clock::now() - start > limits.budget) {
            outcome.stopped = true;
            break;
        }
        const qsizetype begin = matcher->start(status);
        const qsizetype end = matcher->end(status);
        if (U_FAILURE(status)) {
            break;
        }
        // An empty match hides nothing and would only use up the cap.
        if (end > begin) {
            outcome.matches.push_back({begin, end});
            if (std::ssize(outcome.matches) >= limits.maxMatches) {
                break;
            }
        }
    }
    if (U_FAILURE(status)) {
        outcome.stopped = true;
    }
    return outcome;
}

bool BoundedRegex::foundIn(QStringView text) const {
    return !findAll(text, Limits{.maxMatches = 1}).matches.empty();
}

} // namespace lumadex
