#pragma once

#include "redaction/BoundedRegex.h"
#include "redaction/SensitivePattern.h"

#include <QString>
#include <atomic>
#include <memory>
#include <vector>

namespace lumadex {

class PatternStorageServiceProtocol;

// Finds sensitive information in a text.
class PatternMatcherProtocol {
public:
    virtual ~PatternMatcherProtocol() = default;
    // Every match of every active pattern in text order, overlaps removed. Setting `cancelled`
    // stops the search early; it then gives what was found so far.
    virtual std::vector<PatternMatch> findMatches(const QString& text,
                                                  const std::atomic_bool* cancelled) const = 0;
};

// The six built-in patterns and the user's custom ones, read once from the store when the
// matcher is made and compiled then; nothing changes afterwards, so one matcher may search from
// several threads at once. Each pattern's search covers the first 30000 characters of a text,
// keeps at most 1000 matches and stops after 2 seconds, also in the middle of a match attempt;
// a stopped search gives the matches it kept and the other patterns still run.
class PatternMatcher final : public PatternMatcherProtocol {
public:
    static constexpr qsizetype textLimit = 30000;
    static constexpr int matchCap = 1000;
    static constexpr std::chrono::seconds timeBudget{2};

    // Without a store there are no custom patterns.
    explicit PatternMatcher(
        std::shared_ptr<PatternStorageServiceProtocol> patternStorage = nullptr);

    const std::vector<SensitivePattern>& builtInPatterns() const { return builtInPatterns_; }
    const std::vector<SensitivePattern>& customPatterns() const { return customPatterns_; }

    // The patterns findMatches applies, in order: the enabled built-in ones, then the enabled
    // custom ones that pass the safety check and compile.
    std::vector<SensitivePattern> activePatterns() const;

    std::vector<PatternMatch>
    findMatches(const QString& text, const std::atomic_bool* cancelled = nullptr) const override;
    // The matches of one pattern in the engine's order; an unsafe or broken custom expression
    // gives none. Compiles the expression for this call.
    std::vector<PatternMatch> matches(const SensitivePattern& pattern, const QString& text) const;

    // Sorted by start (in characters), longer first at the same start, then in the given order;
    // a match that starts before the end of the last kept one is dropped.
    static std::vector<PatternMatch> removeOverlappingMatches(std::vector<PatternMatch> matches,
                                                              const QString& text);

private:
    struct ActivePattern {
        SensitivePattern pattern;
        BoundedRegex regex;
    };

    std::shared_ptr<PatternStorageServiceProtocol> patternStorage_;
    std::vector<SensitivePattern> builtInPatterns_;
    std::vector<SensitivePattern> customPatterns_;
    std::vector<ActivePattern> active_;
};

} // namespace lumadex
