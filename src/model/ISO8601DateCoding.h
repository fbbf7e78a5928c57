#pragma once

#include "model/Date.h"
#include "model/JsonCoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumadex {

// The one text form of stored dates: RFC 3339 in UTC with milliseconds,
// "2025-01-31T09:05:07.250Z". Finer parts of a second are dropped (rounded down).
// A date with no such form (not finite, or a year outside 0 to 9999) gives nothing.
std::optional<std::string> formatISO8601Date(Date date);

// Reads the same form with or without fractional seconds, with "Z" or a numeric offset
// ("+02:00"); a fraction finer than a millisecond is rounded to the millisecond. Date-only text,
// text without a zone, a date whose year in UTC lies outside 0 to 9999 (which no writer could
// write back), and anything else give nothing.
std::optional<Date> parseISO8601Date(std::string_view text);

// The JSON value of a date: its text. A date with no text form is handed on as NaN, which the
// document writer refuses (`JsonEncodeError::nonFiniteNumber`), so no unreadable date is stored.
Json encodeISO8601Date(Date date);
// A JSON string in the form above. A non-string fails with the reader's type error; a string in
// neither form is corrupted data: "Expected an ISO-8601 date string, got " and the text.
Decoded<Date> decodeISO8601Date(const Json& value);

} // namespace lumadex
