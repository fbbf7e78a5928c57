// The pattern matcher: the built-in patterns on real text, the order and overlap rules, the
// limits of a search, and custom patterns that must not hang it.
#include "redaction/PatternMatcher.h"

#include "QtPrinters.h"
#include "RedactionTestDoubles.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Type = SensitiveInfoType;
using test::storageWith;

struct Found {
    Type type;
    QString text;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* out) {
    *out << rawValue(found.type) << " '" << found.text.toStdString() << "'";
}

std::vector<Found> found(const std::vector<PatternMatch>& matches) {
    std::vector<Found> result;
    for (const PatternMatch& match : matches) {
        result.push_back({match.type, match.matchedText});
    }
    return result;
}

TEST(PatternMatcherTest, BuiltInPatternsFindEachKindAndKeepTheEarlierPatternOnATie) {
    struct Case {
        QString text;
        std::vector<Found> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"nothing to see here", {}},
        {"mail bob.smith@example.co.uk now", {{Type::email, "bob.smith@example.co.uk"}}},
        {"card 4111 1111 1111 1111 end", {{Type::creditCard, "4111 1111 1111 1111"}}},
        {"192.168.100.200", {{Type::ipv4, "192.168.100.200"}}},
        {"link fe80:0:0:0:0:0:0:1", {{Type::ipv6, "fe80:0:0:0:0:0:0:1"}}},
        {"key api_ABCDEFGHIJKLMNOPQRSTUV1234 x",
         {{Type::apiKey, "api_ABCDEFGHIJKLMNOPQRSTUV1234"}}},
        {"token_abcdefghijklmnopqrstuvwx", {{Type::apiKey, "token_abcdefghijklmnopqrstuvwx"}}},
        {"API_ABCDEFGHIJKLMNOPQRSTUV1234", {}}, // matching is case-sensitive
        {"call +1 415-555-2671 today", {{Type::phoneNumber, "+1 415-555-2671"}}},
        {"a@b.io then 10.0.0.1", {{Type::email, "a@b.io"}, {Type::ipv4, "10.0.0.1"}}},
    };
    const PatternMatcher matcher;
    for (const Case& c : cases) {
        EXPECT_EQ(found(matcher.findMatches(c.text)), c.expected) << c.text.toStdString();
    }
}

TEST(PatternMatcherTest, RangesArePositionsOfTheGivenText) {
    const QString text = QStringLiteral("caf\u00e9 \U0001F600 bob@example.com");
    const auto matches = PatternMatcher().findMatches(text);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(text.mid(matches[0].start, matches[0].end - matches[0].start), "bob@example.com");
}

TEST(PatternMatcherTest, OverlapsGoToTheEarliestThenLongestMatch) {
    const QString text = QStringLiteral("0123456789");
    auto match = [&](Type type, qsizetype start, qsizetype end) {
        return PatternMatch{type, text.mid(start, end - start), start, end};
    };
    struct Case {
        const char* name;
        std::vector<PatternMatch> matches;
        std::vector<PatternMatch> kept;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"sorted by start",
         {match(Type::ipv4, 5, 7), match(Type::email, 0, 2)},
         {match(Type::email, 0, 2), match(Type::ipv4, 5, 7)}},
        {"the longer one at the same start",
         {match(Type::email, 2, 4), match(Type::ipv4, 2, 6)},
         {match(Type::ipv4, 2, 6)}},
        {"a tie keeps the given order",
         {match(Type::ipv4, 2, 6), match(Type::phoneNumber, 2, 6)},
         {match(Type::ipv4, 2, 6)}},
        {"one starting inside is dropped",
         {match(Type::email, 0, 5), match(Type::ipv4, 3, 9)},
         {match(Type::email, 0, 5)}},
        {"one starting at the end stays",
         {match(Type::email, 0, 5), match(Type::ipv4, 5, 9)},
         {match(Type::email, 0, 5), match(Type::ipv4, 5, 9)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PatternMatcher::removeOverlappingMatches(c.matches, text), c.kept) << c.name;
    }
}

TEST(PatternMatcherTest, SearchesOnlyTheFirst30000Characters) {
    const QString address = QStringLiteral("bob@example.com");
    struct Case {
        const char* name;
        QString filler; // one character
        qsizetype fillerCount;
        bool found;
    };
    const Case cases[] = {
        {"ends at the last character searched", " ", PatternMatcher::textLimit - address.size(),
         true},
        {"starts at character 30001", " ", PatternMatcher::textLimit, false},
        // Two UTF-16 units each: the limit counts characters, not units.
        {"accented, ends at the limit", "e\u0301", PatternMatcher::textLimit - address.size(),
         true},
        {"accented, starts past the limit", "e\u0301", PatternMatcher::textLimit, false},
    };
    const PatternMatcher matcher;
    for (const Case& c : cases) {
        const QString text = c.filler.repeated(c.fillerCount) + address;
        EXPECT_EQ(matcher.findMatches(text).size(), c.found ? 1u : 0u) << c.name;
    }
}

TEST(PatternMatcherTest, KeepsAtMost1000MatchesOfAPatternAndNoEmptyOnes) {
    const PatternMatcher matcher(storageWith({"x", "y*"}));
    const auto matches = matcher.findMatches(QString(1500, u'x'));
    EXPECT_EQ(matches.size(), std::size_t(PatternMatcher::matchCap));
    // "y*" matches the empty text between every two "x": none of that is reported.
    for (const PatternMatch& match : matches) {
        EXPECT_EQ(match.matchedText, "x");
    }
}

TEST(PatternMatcherTest, LeavesOutCustomPatternsThatAreOffUnsafeOrBroken) {
    auto storage = std::make_shared<test::FixedPatternStorage>(
        std::vector{test::customPattern("off", false), test::customPattern("(a+)+"),
                    test::customPattern("(ab"), test::customPattern(" ab")});
    const PatternMatcher matcher(storage);
    const auto active = matcher.activePatterns();
    ASSERT_EQ(active.size(), 7u);
    EXPECT_EQ(active.back().regex, " ab");
    // The leading space is part of what the expression matches.
    EXPECT_EQ(found(matcher.findMatches("off aab ab")),
              (std::vector<Found>{{Type::custom, " ab"}}));
    EXPECT_TRUE(matcher.matches(test::customPattern("(a+)+"), "aaaa").empty());
}

TEST(PatternMatcherTest, ReadsTheStoreOnlyWhenMade) {
    auto storage = std::make_shared<test::FixedPatternStorage>(std::vector<SensitivePattern>{});
    const PatternMatcher matcher(storage);
    storage->patterns.push_back(test::customPattern("secret"));
    EXPECT_TRUE(matcher.findMatches("a secret").empty());
}

TEST(PatternMatcherTest, CatastrophicCustomPatternIsStoppedAndTheOthersStillRun) {
    const QString text = QStringLiteral("mail bob@example.com ") + QString(40, u'a') + u'b';
    const PatternMatcher matcher(storageWith({"(a|aa)+$"}));
    EXPECT_EQ(found(matcher.findMatches(text)),
              (std::vector<Found>{{Type::email, "bob@example.com"}}));
}

TEST(BoundedRegexTest, BudgetAndCancellationStopASearchThatFindsNothing) {
    const auto regex = BoundedRegex::compile(QStringLiteral("(a|aa)+$"));
    ASSERT_TRUE(regex);
    const QString text = QString(40, u'a') + u'b';

    const auto timedOut = regex->findAll(text, {.budget = std::chrono::milliseconds(100)});
    EXPECT_TRUE(timedOut.stopped);
    EXPECT_TRUE(timedOut.matches.empty());

    const std::atomic_bool cancelled{true};
    const auto cancelledSearch = regex->findAll(text, {.cancelled = &cancelled});
    EXPECT_TRUE(cancelledSearch.stopped);

    const auto quick = regex->findAll(QStringLiteral("aaaa"), {});
    EXPECT_FALSE(quick.stopped);
    EXPECT_EQ(quick.matches, (std::vector<BoundedRegex::Range>{{0, 4}}));
}

} // namespace
} // namespace lumadex
