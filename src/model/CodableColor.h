#pragma once

#include "model/JsonCoding.h"

#include <QColor>

namespace lumadex {

// A stored colour: red, green, blue and alpha as doubles, nominally 0 to 1. Nothing here clamps
// or rounds; values outside 0 to 1 are kept and written as they are.
struct CodableColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // Floating-point equality of all four components (a NaN component never compares equal).
    bool operator==(const CodableColor&) const = default;

    // The colour of a toolkit colour read as RGB; a colour with no RGB reading (an invalid
    // QColor) becomes opaque black.
    static CodableColor fromColor(const QColor& color);
    // The toolkit colour for drawing: sRGB with the stored components, unchanged apart from the
    // toolkit's own precision. Stored values never go back through this form.
    QColor color() const;

    Json toJson() const;
    static Decoded<CodableColor> fromJson(const Json& json);
};

} // namespace lumadex
