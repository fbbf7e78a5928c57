#pragma once

#include "model/CanvasState.h"

#include <QSizeF>
#include <QString>
#include <optional>

namespace lumadex::aspectratio {

// The rounded rectangle an aspect-ratio preview draws, centred in `space`: without a ratio 80 %
// by 60 % of it; with one, the largest shape of that ratio inside 90 % of it (Auto 32 x 18 and
// 5:4 33.75 x 27 in a 40 x 30 frame).
QSizeF previewShapeSize(std::optional<double> ratio, QSizeF space);

// The compact text of a social-media ratio, shown untranslated: exactly 1 gives "1:1", above 1
// "1.91:1", below "1:1.25" (two decimals).
QString ratioText(double ratio);

// The custom size's ratio in words, translated: "1:1 (Square)" within 0.01 of 1, else
// "1.78:1 (Landscape)" or "1:1.78 (Portrait)".
QString ratioDescription(double ratio);

// One side of a custom size: the whole text one finite decimal number in the C locale's
// notation (optional sign, digits with at most one full stop, optional exponent). Spaces, a
// comma, a unit, hexadecimal, "inf", "nan" and numbers beyond the double range give nothing.
std::optional<double> parseSizeText(const QString& text);

// The "Custom" choice for the typed width and height: both parse, both are above 0 and their
// ratio is a finite number above 0 (so the canvas never divides by zero or infinity); nothing
// otherwise.
std::optional<AspectRatio> customRatio(const QString& width, const QString& height);

// The symbol of a social platform's row: bird, camera, briefcase, else globe.
QString platformIcon(const QString& platform);

} // namespace lumadex::aspectratio
