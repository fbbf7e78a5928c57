#include "editor/frames-themes/FramePainter.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumadex::frames {

namespace {

constexpr double kButtonWidth = 46;
constexpr double kButtonHeight = 32;

} // namespace

QRectF windowsButtonRect(const QRectF& bar, double scale, int index) {
    const double width = kButtonWidth * scale;
    return {bar.right() - (3 - index) * width, bar.top(), width, kButtonHeight * scale};
}

// The flat grey bar: the application icon and "Window" at the left, minimise, maximise and
// close at the right. A hovered button gets its background: red for close (with a white
// glyph), 10 % black for the others.
void paintWindowsBar(QPainter& painter, const QRectF& bar, double scale,
                     const chrome::SystemColors& colors, int hoveredButton) {
    const double s = scale;
    painter.fillRect(bar, QColor::fromRgbF(0.96F, 0.96F, 0.96F));
    const double y = bar.center().y();
    const double icon = 14 * s;
    paintSymbol(painter, QStringLiteral("app.fill"), QPointF(bar.left() + 10 * s + icon / 2, y),
                icon, colors.secondaryLabel);
    painter.save();
    painter.setFont(chromeFont(12 * s));
    painter.setPen(colors.primaryLabel);
    const double titleLeft = bar.left() + 10 * s + icon + 8 * s;
    // The title ends where the caption buttons begin.
    const double titleRight = windowsButtonRect(bar, s, 0).left();
    painter.drawText(
        QRectF(titleLeft, bar.top(), std::max(0.0, titleRight - titleLeft), bar.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("WindowsFrameView", "Window"));
    painter.restore();

    const QString glyphs[] = {QStringLiteral("minus"), QStringLiteral("square"),
                              QStringLiteral("xmark")};
    for (int i = 0; i < 3; ++i) {
        const QRectF button = windowsButtonRect(bar, s, i);
        const bool isClose = i == 2;
        const bool hovered = hoveredButton == i;
        if (hovered) {
            painter.fillRect(button, isClose ? colors.red : blackAt(0.1));
        }
        const double glyph = 10 * button.height() / kButtonHeight;
        paintSymbol(painter, glyphs[i], button.center(), glyph,
                    hovered && isClose ? QColor(Qt::white) : colors.primaryLabel);
    }
}

} // namespace lumadex::frames
