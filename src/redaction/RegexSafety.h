#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace lumadex {

// The check a user-written expression must pass before it is compiled: short, balanced
// character classes, no empty alternative at the ends, no doubled quantifiers, no
// back-references, no look-behind and no unbounded repetition of a group that itself holds a
// quantifier. Lengths and positions count user-perceived characters.
namespace regex_safety {

// Longest accepted expression, after trimming white space at both ends.
inline constexpr qsizetype expressionLengthLimit = 256;

bool isRegexSafe(const QString& expression);

bool hasBalancedCharacterClasses(QStringView text);
bool hasNestedQuantifiers(QStringView text);

// Tests of the character at `index` of a list of characters.
using Characters = std::vector<QStringView>;
bool isQuantifier(qsizetype index, const Characters& characters);
bool isUnboundedQuantifier(qsizetype index, const Characters& characters);

Characters charactersOf(QStringView text);

} // namespace regex_safety

} // namespace lumadex
