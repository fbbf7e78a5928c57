#pragma once

#include <QString>
#include <optional>

namespace lumadex {

// The language of a text as CLD2 finds it ("en", "es", "zh", "zh-Hant", "ja"). A guess counts
// when CLD2 calls it reliable and it covers at least half of the text; otherwise `fallback`.
std::optional<QString> detectLanguage(const QString& text,
                                      const std::optional<QString>& fallback = std::nullopt);
// CLD2's best guess with no threshold; none when it has no guess at all.
std::optional<QString> bestGuessLanguage(const QString& text);

} // namespace lumadex
