#pragma once

#include <QFont>
#include <QGuiApplication>

namespace lumadex {

// The text styles of the recognition views, relative to a base font: caption about 0.85 of body,
// caption 2 about 0.75.
inline QFont scaledFont(QFont font, double factor, QFont::Weight weight = QFont::Normal) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

inline QFont scaledFont(double factor, QFont::Weight weight = QFont::Normal) {
    return scaledFont(QGuiApplication::font(), factor, weight);
}

} // namespace lumadex
