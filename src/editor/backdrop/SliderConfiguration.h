#pragma once

#include <QString>
#include <optional>

namespace lumadex {

// Range, default, step, unit and shown decimals of one titled backdrop slider.
struct SliderConfiguration {
    double lowerBound = 0;
    double upperBound = 1;
    double defaultValue = 0;
    double step = 1;
    QString unit;
    int precision = 0;

    // The shown value: with precision 0 the whole part truncated toward zero (99.9 → "99%"),
    // otherwise fixed-point with `precision` decimals ("2.5px"); full stop as the decimal point
    // whatever the user's locale. A value that is not finite, or too large for a whole number,
    // shows "–".
    QString format(double value) const;
    // The same text without the unit: what the value field starts with.
    QString editText(double value) const;
    // A typed text as the value to store: one number in the C locale's syntax filling the
    // whole text, then limited to the range (not-a-number and values above give the upper
    // bound, values below the lower bound give it). Nothing for anything else.
    std::optional<double> typedValue(const QString& text) const;
    // The value moved to the nearest step (halves away from zero) when it lies more than 0.001
    // away from it; nothing when it needs no move or no step point exists (step 0, NaN).
    std::optional<double> snapped(double value) const;
};

// strtod in the C locale over the whole text: not empty, no leading whitespace, nothing left
// over. Accepts exponents, hexadecimal forms, inf and nan.
std::optional<double> parseCLocaleNumber(const QString& text);

} // namespace lumadex
