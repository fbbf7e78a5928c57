#pragma once

#include "editor/colors/ColorFormat.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUuid>

namespace lumadex {

// One colour read from an image: non-premultiplied sRGB channels from 0 to 1. Every pick has its
// own identity, so two picks of the same pixel are different colours.
class PickedColor {
public:
    // Clamps each channel to 0...1; a new id and the current time.
    PickedColor(double red, double green, double blue, double alpha);
    // A colour as it was stored, channels unchanged (the colour history reads them back).
    static PickedColor restored(QUuid id, double red, double green, double blue, double alpha,
                                QDateTime timestamp);

    QUuid id() const { return id_; }
    double red() const { return red_; }
    double green() const { return green_; }
    double blue() const { return blue_; }
    double alpha() const { return alpha_; }
    QDateTime timestamp() const { return timestamp_; }

    // "#RRGGBB", or "#RRGGBBAA" when translucent (alpha below 1).
    QString hexString() const;
    // "rgb(r, g, b)", or "rgba(r, g, b, a.aa)" when translucent.
    QString rgbString() const;
    // "hsl(h, s%, l%)", or "hsla(h, s%, l%, a.aa)" when translucent.
    QString hslString() const;
    QString formattedString(ColorFormat format) const;

    struct HSL {
        int hue;        // degrees, 0...360 (359.5 and above print as 360)
        int saturation; // percent
        int lightness;  // percent
    };
    static HSL hslComponents(double red, double green, double blue);

    // For painting; 16-bit channels, so never stored back.
    QColor color() const { return QColor::fromRgbF(red_, green_, blue_, alpha_); }

    // Same id and every channel less than 0.001 apart; the time takes no part.
    friend bool operator==(const PickedColor& a, const PickedColor& b);

private:
    PickedColor() = default;

    QUuid id_;
    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 1;
    QDateTime timestamp_;
};

} // namespace lumadex
