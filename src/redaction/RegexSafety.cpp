#include "redaction/RegexSafety.h"

#include "redaction/BoundedRegex.h"
#include "redaction/TextCharacters.h"

#include <QStringLiteral>

namespace lumadex::regex_safety {

namespace {

bool is(QStringView character, char16_t c) {
    return character.size() == 1 && character.front() == QChar(c);
}

bool isStarOrPlus(QStringView character) {
    return is(character, u'*') || is(character, u'+');
}

// The character at the index, or an empty view outside the list.
QStringView characterAt(qsizetype index, const Characters& characters) {
    return index >= 0 && index < std::ssize(characters)
               ? characters[static_cast<std::size_t>(index)]
               : QStringView();
}

// A character Unicode classes as numeric (decimal digits, letter and other numbers).
bool isNumeric(QStringView character) {
    return !character.empty() && character.front().isNumber();
}

bool isWhiteSpace(QStringView character) {
    return !character.empty() && character.front().isSpace();
}

// Two "?", "+" or "*" in a row, unless the first is escaped.
const BoundedRegex& doubledQuantifier() {
    static const BoundedRegex regex =
        *BoundedRegex::compile(QStringLiteral(R"((?<!\\)(?:\?\?|\+\+|\*\*))"));
    return regex;
}

// A backslash followed by a digit from 1 to 9: a back-reference.
const BoundedRegex& backReference() {
    static const BoundedRegex regex = *BoundedRegex::compile(QStringLiteral(R"(\\[1-9][0-9]*)"));
    return regex;
}

} // namespace

Characters charactersOf(QStringView text) {
    const TextCharacters characters(text);
    Characters list;
    list.reserve(static_cast<std::size_t>(characters.count()));
    for (qsizetype i = 0; i < characters.count(); ++i) {
        list.push_back(characters.at(i));
    }
    return list;
}

bool isQuantifier(qsizetype index, const Characters& characters) {
    const qsizetype n = std::ssize(characters);
    const QStringView c = characterAt(index, characters);
    if (isStarOrPlus(c) || is(c, u'?')) {
        return true;
    }
    if (!is(c, u'{')) {
        return false;
    }
    bool sawDigit = false;
    for (qsizetype j = index + 1; j < n; ++j) {
        const QStringView inside = characters[static_cast<std::size_t>(j)];
        if (is(inside, u'}')) {
            return sawDigit;
        }
        if (isNumeric(inside)) {
            sawDigit = true;
        } else if (!is(inside, u',')) {
            return false;
        }
    }
    return false;
}

bool isUnboundedQuantifier(qsizetype index, const Characters& characters) {
    const qsizetype n = std::ssize(characters);
    const QStringView c = characterAt(index, characters);
    if (isStarOrPlus(c)) {
        return true;
    }
    if (!is(c, u'{')) {
        return false;
    }
    qsizetype j = index + 1;
    while (j < n && isNumeric(characters[static_cast<std::size_t>(j)])) {
        ++j;
    }
    if (j >= n || !is(characters[static_cast<std::size_t>(j)], u',')) {
        return false;
    }
    ++j;
    return j < n && is(characters[static_cast<std::size_t>(j)], u'}');
}

bool hasBalancedCharacterClasses(QStringView text) {
    bool inClass = false;
    bool escaped = false;
    for (const QStringView c : charactersOf(text)) {
        if (escaped) {
            escaped = false;
        } else if (is(c, u'\\')) {
            escaped = true;
        } else if (is(c, u'[')) {
            inClass = true;
        } else if (is(c, u']')) {
            if (!inClass) {
                return false;
            }
            inClass = false;
        }
    }
    return !inClass;
}

bool hasNestedQuantifiers(QStringView text) {
    const Characters characters = charactersOf(text);
    const qsizetype n = std::ssize(characters);
    // Open groups, each with whether a quantifier was seen inside it.
    std::vector<bool> openGroups;
    for (qsizetype i = 0; i < n; ++i) {
        while (is(characters[static_cast<std::size_t>(i)], u'\\')) {
            i += 2;
            if (i >= n) {
                return false;
            }
        }
        const QStringView c = characters[static_cast<std::size_t>(i)];
        if (is(c, u'(')) {
            openGroups.push_back(false);
        } else if (is(c, u')')) {
            if (openGroups.empty()) {
                continue;
            }
            const bool groupHasQuantifier = openGroups.back();
            openGroups.pop_back();
            qsizetype next = i + 1;
            while (next < n && isWhiteSpace(characters[static_cast<std::size_t>(next)])) {
                ++next;
            }
            if (next < n && groupHasQuantifier && isUnboundedQuantifier(next, characters)) {
                return true;
            }
        } else if (isQuantifier(i, characters)) {
            std::fill(openGroups.begin(), openGroups.end(), true);
        }
    }
    return false;
}

bool isRegexSafe(const QString& expression) {
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    if (TextCharacters(trimmed).count() > expressionLengthLimit) {
        return false;
    }
    if (!hasBalancedCharacterClasses(trimmed)) {
        return false;
    }
    if (trimmed.startsWith(u'|') || trimmed.endsWith(u'|')) {
        return false;
    }
    if (trimmed.contains(QStringLiteral("(|")) || trimmed.contains(QStringLiteral("|)"))) {
        return false;
    }
    if (doubledQuantifier().foundIn(trimmed) || backReference().foundIn(trimmed)) {
        return false;
    }
    if (trimmed.contains(QStringLiteral("(?<=")) || trimmed.contains(QStringLiteral("(?<!"))) {
        return false;
    }
    return !hasNestedQuantifiers(trimmed);
}

} // namespace lumadex::regex_safety
