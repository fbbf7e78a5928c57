#pragma once

#include <QString>

// How theme names are compared: by their canonical (NFC) Unicode forms, so "é" typed as one
// character or as "e" with a combining accent is the same name.
namespace lumadex::themes {

// The NFC form of the text.
QString canonicalForm(const QString& text);
// Whether two texts are canonically equivalent.
bool canonicallyEqual(const QString& a, const QString& b);
// The text without white space at either end other than line breaks: spaces of every width
// and tabs go, a trailing line break stays.
QString trimmedName(const QString& name);
// The locale-independent Unicode lower case of the text.
QString lowerCased(const QString& text);

} // namespace lumadex::themes
