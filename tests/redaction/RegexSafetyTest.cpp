// The check a user-written expression must pass before it is compiled.
#include "redaction/RegexSafety.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace regex_safety;

TEST(RegexSafetyTest, AcceptsOnlyExpressionsThatCannotRunAway) {
    struct Case {
        QString expression;
        bool safe;
    };
    const Case cases[] = {
        // Repetition of a group that holds a quantifier.
        {"(?:ab)+", false}, // the "?" of "(?:" counts inside the group
        {"(?:ab){2}", true},
        {"(ab)?", true},
        {"(a)+", true},
        {"((a)b)*", true},
        {"((a+)b)*", false}, // the inner quantifier counts for the outer group
        {"(a|b)*", true},
        {"(a*)*", false},
        {"(a?)+", false},
        {"(a{2,})+", false},
        {"(a{2,3}){1,}", false},
        {"(a{2,3}){1,5}", true},
        {"([+])+", false},
        {"(a+) +", false},    // white space before the quantifier is passed over
        {R"(\(a+\)+)", true}, // escaped parentheses open no group
        // The other steps.
        {"", false},
        {"   ", false},
        {"|a", false},
        {"a|", false},
        {"a||b", true},
        {"(|a)", false},
        {"(a|)", false},
        {"a**", false},
        {"a++", false},
        {"a??", false},
        {R"(a\**)", true},
        {R"((a)\1)", false},
        {R"(\\1)", false}, // an escaped backslash before a digit counts too
        {"(?<=a)b", false},
        {"(?<!a)b", false},
        {"(?=a)b", true},
        {"[a-z", false},
        {"a]", false},
        {"[a-z]]", false},
        {"[[a]", true},
        {" ab", true},
        {R"(\b[A-Z]{2}[0-9]{6}\b)", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRegexSafe(c.expression), c.safe) << c.expression.toStdString();
    }
}

TEST(RegexSafetyTest, LengthCountsCharactersAfterTrimming) {
    const QString longest(expressionLengthLimit, u'a');
    EXPECT_TRUE(isRegexSafe(longest));
    EXPECT_FALSE(isRegexSafe(longest + u'a'));
    EXPECT_TRUE(isRegexSafe(QStringLiteral("  \n") + longest + QStringLiteral(" \t")));
    // An accented letter written as two code points is one character.
    QString accented;
    for (int i = 0; i < expressionLengthLimit; ++i) {
        accented += QStringLiteral("e\u0301");
    }
    EXPECT_TRUE(isRegexSafe(accented));
}

TEST(RegexSafetyTest, QuantifierTestsReadBraces) {
    struct Case {
        QString text;
        bool quantifier;
        bool unbounded;
    };
    const Case cases[] = {
        {"*", true, true},         {"+", true, true},      {"?", true, false},
        {"{2}", true, false},      {"{2,}", true, true},   {"{,}", false, true},
        {"{,5}", true, false},     {"{2,5}", true, false}, {"{2,,}", true, false},
        {"{a}", false, false},     {"{2", false, false},   {"x", false, false},
        {"{\u0663,}", true, true}, // a digit of another script is a digit
    };
    for (const Case& c : cases) {
        const Characters characters = charactersOf(c.text);
        EXPECT_EQ(isQuantifier(0, characters), c.quantifier) << c.text.toStdString();
        EXPECT_EQ(isUnboundedQuantifier(0, characters), c.unbounded) << c.text.toStdString();
    }
}

TEST(RegexSafetyTest, NestedQuantifierScanEndsInsideAnEscape) {
    EXPECT_FALSE(hasNestedQuantifiers(QStringLiteral(R"((a+)\)")));
    EXPECT_FALSE(hasNestedQuantifiers(QStringLiteral(R"((a+)\+)")));
    EXPECT_FALSE(hasNestedQuantifiers(QStringLiteral("a+))*")));
    EXPECT_FALSE(hasNestedQuantifiers(QString()));
}

} // namespace
} // namespace lumadex
