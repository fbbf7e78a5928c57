#pragma once

#include <QColor>

class QPainter;

namespace lumadex {

// The user's accent colour (the palette's highlight), as handles and guides show it.
QColor accentColor();

// How a handle's visible disc looks in one state.
struct HandleDiscLook {
    double fillOpacity = 1; // of white
    QColor ringColor;
    double ringWidth = 2;
    double shadowOpacity = 0.2; // of black
    double shadowRadius = 2;

    bool operator==(const HandleDiscLook&) const = default;
};

// The disc of a handle centred on the origin: a soft shadow 1 point down, a white disc and a
// ring stroked on its outline.
void paintHandleDisc(QPainter& painter, double diameter, const HandleDiscLook& look);

// How far a disc's shadow reaches beyond a disc of that look.
double handleShadowReach(double shadowRadius);

} // namespace lumadex
