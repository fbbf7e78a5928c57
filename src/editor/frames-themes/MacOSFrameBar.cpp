#include "editor/frames-themes/FramePainter.h"

#include <QLinearGradient>

namespace lumadex::frames {

// The plain title bar: the window colour fading to 95 % downwards, the traffic lights at the
// left, no title.
void paintMacOSBar(QPainter& painter, const QRectF& bar, double scale,
                   const chrome::SystemColors& colors) {
    QLinearGradient fade(bar.topLeft(), bar.bottomLeft());
    fade.setColorAt(0, colors.windowBackground);
    fade.setColorAt(1, withOpacity(colors.windowBackground, 0.95));
    painter.fillRect(bar, fade);
    paintTrafficLights(painter, bar.left() + kTrafficLightInset * scale, bar.center().y(),
                       kTrafficLightSize * scale, kTrafficLightSpacing * scale);
}

// The front window of the stacked styles: a flat bar in the control colour with the lights.
void paintStackBar(QPainter& painter, const QRectF& bar, double scale,
                   const chrome::SystemColors& colors) {
    painter.fillRect(bar, colors.controlBackground);
    paintTrafficLights(painter, bar.left() + kTrafficLightInset * scale, bar.center().y(),
                       kTrafficLightSize * scale, kTrafficLightSpacing * scale);
}

} // namespace lumadex::frames
