#include "redaction/PatternMatcher.h"

#include "redaction/PatternStorageService.h"
#include "redaction/RegexSafety.h"
#include "redaction/TextCharacters.h"

#include <algorithm>

namespace lumadex {

namespace {

// The part of a text that is searched: its first textLimit characters.
QStringView searchedPart(const QString& text) {
    if (text.size() <= PatternMatcher::textLimit) {
        return text;
    }
    return QStringView(text).first(TextCharacters(text).offsetOf(PatternMatcher::textLimit));
}

bool splitsSurrogatePair(QStringView text, qsizetype offset) {
    return offset > 0 && offset < text.size() && text[offset].isLowSurrogate() &&
           text[offset - 1].isHighSurrogate();
}

std::optional<BoundedRegex> usableRegex(const SensitivePattern& pattern) {
    if (!pattern.isBuiltIn && !regex_safety::isRegexSafe(pattern.regex)) {
        return std::nullopt;
    }
    return BoundedRegex::compile(pattern.regex);
}

void appendMatches(std::vector<PatternMatch>& matches, const SensitivePattern& pattern,
                   const BoundedRegex& regex, QStringView searched,
                   const std::atomic_bool* cancelled) {
    const BoundedRegex::Outcome found =
        regex.findAll(searched, {PatternMatcher::matchCap, PatternMatcher::timeBudget, cancelled});
    for (const BoundedRegex::Range& range : found.matches) {
        if (splitsSurrogatePair(searched, range.start) ||
            splitsSurrogatePair(searched, range.end)) {
            continue;
        }
        matches.push_back({pattern.type,
                           searched.sliced(range.start, range.end - range.start).toString(),
                           range.start, range.end});
    }
}

} // namespace

PatternMatcher::PatternMatcher(std::shared_ptr<PatternStorageServiceProtocol> patternStorage)
    : patternStorage_(std::move(patternStorage)),
      builtInPatterns_(SensitivePattern::builtInPatterns()),
      customPatterns_(patternStorage_ ? patternStorage_->loadCustomPatterns()
                                      : std::vector<SensitivePattern>{}) {
    for (const SensitivePattern& pattern : builtInPatterns_) {
        if (pattern.isEnabled) {
            active_.push_back({pattern, *BoundedRegex::compile(pattern.regex)});
        }
    }
    for (const SensitivePattern& pattern : customPatterns_) {
        if (!pattern.isEnabled) {
            continue;
        }
        if (std::optional<BoundedRegex> regex = usableRegex(pattern)) {
            active_.push_back({pattern, std::move(*regex)});
        }
    }
}

std::vector<SensitivePattern> PatternMatcher::activePatterns() const {
    std::vector<SensitivePattern> patterns;
    for (const ActivePattern& active : active_) {
        patterns.push_back(active.pattern);
    }
    return patterns;
}

std::vector<PatternMatch> PatternMatcher::findMatches(const QString& text,
                                                      const std::atomic_bool* cancelled) const {
    const QStringView searched = searchedPart(text);
    std::vector<PatternMatch> found;
    for (const ActivePattern& active : active_) {
        appendMatches(found, active.pattern, active.regex, searched, cancelled);
    }
    return removeOverlappingMatches(std::move(found), text);
}

std::vector<PatternMatch> PatternMatcher::matches(const SensitivePattern& pattern,
                                                  const QString& text) const {
    std::vector<PatternMatch> found;
    if (const std::optional<BoundedRegex> regex = usableRegex(pattern)) {
        appendMatches(found, pattern, *regex, searchedPart(text), nullptr);
    }
    return found;
}

std::vector<PatternMatch>
PatternMatcher::removeOverlappingMatches(std::vector<PatternMatch> matches, const QString& text) {
    if (matches.empty()) {
        return matches;
    }
    const TextCharacters characters(text);
    struct Keyed {
        qsizetype startCharacter;
        qsizetype lengthInCharacters;
        PatternMatch match;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(matches.size());
    for (PatternMatch& match : matches) {
        const qsizetype start = characters.charactersBefore(match.start);
        keyed.push_back({start, characters.charactersBefore(match.end) - start, std::move(match)});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        if (a.startCharacter != b.startCharacter) {
            return a.startCharacter < b.startCharacter;
        }
        return a.lengthInCharacters > b.lengthInCharacters;
    });
    std::vector<PatternMatch> kept;
    for (Keyed& candidate : keyed) {
        if (kept.empty() || candidate.match.start >= kept.back().end) {
            kept.push_back(std::move(candidate.match));
        }
    }
    return kept;
}

} // namespace lumadex
