#pragma once

#include <QString>

namespace lumadex::pattern_validation {

// Spaces and tabs removed at both ends; line breaks stay.
QString trimmedOfBlanks(const QString& text);

// What the pattern sheet says of an expression field.
enum class RegexVerdict { empty, unsafe, invalid, valid };

// The verdict on what would be stored: the field trimmed of spaces and tabs, checked for
// safety first and then compiled with ICU exactly as the matcher compiles it. `empty` only for
// an empty field; a field of blanks alone is unsafe.
RegexVerdict verdictOn(const QString& regexField);

// "", "Pattern is unsafe or too complex", "Invalid regex pattern" or "Valid regex pattern".
QString message(RegexVerdict verdict);

// A name that is more than blanks and an expression whose trimmed text is valid.
bool canSave(const QString& nameField, const QString& regexField);

} // namespace lumadex::pattern_validation
