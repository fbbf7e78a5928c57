#pragma once

#include "model/CodableColor.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace lumadex {

// The text forms of a colour in the hex and RGB inputs, and their reading back. Channels outside
// 0 to 1 (a hand-edited document) are clamped before any integer conversion.

// "RRGGBB" (no "#"), each channel times 255 rounded half away from zero: 0.5 gives "80",
// 0.999 gives "FF". Alpha plays no part; a channel that is not a number reads as 0.
QString formatColorAsHex(const CodableColor& color);
// Red, green and blue on the 0-255 scale, rounded as above.
std::array<int, 3> rgbComponents(const CodableColor& color);

// The value of an ASCII hexadecimal digit (0-9, a-f, A-F); nothing for any other character.
std::optional<int> hexDigitValue(QChar c);

// Blanks and line breaks trimmed at both ends, one optional "#", then exactly 3 or 6 ASCII
// hexadecimal digits ("f80" stands for "ff8800"). An opaque colour, or nothing.
std::optional<CodableColor> colorFromHex(QStringView text);

// The live verdict on a hex field: an empty text is valid; "Invalid characters" when a
// character is not a hexadecimal digit; "Use 3 or 6 hex digits" for another length.
struct HexVerdict {
    bool isValid = true;
    QString message;
};
HexVerdict validateHex(QStringView text);

// The whole text as an optional sign and ASCII digits fitting 64 bits; nothing otherwise.
std::optional<std::int64_t> readDecimalInteger(QStringView text);
// Only the characters Unicode counts as numeric ("12a" keeps "12"; "½" stays).
QString numericCharactersOnly(QStringView text);
// What Return leaves in an RGB field: its number clamped to 0-255, or "0" when it holds none.
QString committedChannelText(QStringView text);
// A channel field's text is a number from 0 to 255 (an empty field counts as valid too).
bool isValidChannelText(QStringView text);

} // namespace lumadex
