#pragma once

#include "model/CodableColor.h"
#include "render/ColorScheme.h"

#include <optional>

namespace lumadex {

// A colour as the colour views hold it: either one of the named system colours, whose
// components depend on the light or dark look, or explicit sRGB components. Two values are
// equal only when they are the same named colour or both explicit with identical components;
// a named red and the same red given as components are different values. Components are
// doubles throughout: comparisons never go through the toolkit's 16-bit colours.
class UIColor {
public:
    enum class Name {
        red,
        orange,
        yellow,
        green,
        blue,
        purple,
        pink,
        white,
        gray,
        black,
        primary,
        secondary,
        accent
    };

    static UIColor named(Name name) { return UIColor(name); }
    static UIColor srgb(double red, double green, double blue, double alpha = 1) {
        return UIColor(CodableColor{red, green, blue, alpha});
    }
    static UIColor srgb(const CodableColor& color) { return UIColor(color); }

    std::optional<Name> name() const { return name_; }

    // The device components in the given look: the table's entry for a named colour, the
    // components themselves otherwise. Nothing when a component is not a number (a colour
    // with no RGB form).
    std::optional<CodableColor> deviceRGB(ColorScheme scheme = ColorScheme::light) const;
    // The device components, or opaque black for a colour that has none.
    CodableColor codable(ColorScheme scheme = ColorScheme::light) const;
    // The toolkit colour for painting, its opacity multiplied by `opacity`. Never compared.
    QColor drawn(double opacity = 1, ColorScheme scheme = ColorScheme::light) const;

    bool operator==(const UIColor& other) const;

private:
    explicit UIColor(Name name) : name_(name) {}
    explicit UIColor(const CodableColor& components) : components_(components) {}

    std::optional<Name> name_;
    CodableColor components_;
};

} // namespace lumadex
