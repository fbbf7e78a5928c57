#include "editor/frames-themes/FramePainter.h"

#include <algorithm>
#include <vector>

namespace lumadex::frames {

double chromeHeight(FrameStyle style, BarFit fit) {
    const WindowMetrics m = windowMetrics(style);
    return fit == BarFit::natural ? m.barHeight + m.separator : m.barHeight;
}

FrameBox frameBox(FrameStyle style, double scale, QSizeF contentSize, BarFit fit, QPointF origin) {
    const double bar = chromeHeight(style, fit) * scale;
    const double width = contentSize.width();
    return {.window = QRectF(origin, QSizeF(width, bar + contentSize.height())),
            .bar = QRectF(origin, QSizeF(width, bar)),
            .content = QRectF(origin.x(), origin.y() + bar, width, contentSize.height()),
            .scale = scale};
}

double cardReach(FrameStyle style) {
    return style == FrameStyle::stack2 ? 16 : style == FrameStyle::stack ? 8 : 0;
}

QRectF paintedBounds(FrameStyle style, const FrameBox& box) {
    const double reach = cardReach(style) * box.scale;
    return box.window.adjusted(0, 0, reach, reach);
}

namespace {

// The blank cards behind the front window, farthest first: each the window's shape in the
// window colour with a faint outline, the whole card at its opacity.
void paintCards(QPainter& painter, FrameStyle style, const FrameBox& box,
                const chrome::SystemColors& colors) {
    const double s = box.scale;
    struct Card {
        double offset;
        double opacity;
    };
    const Card back{16, 0.3};
    const Card middle{8, 0.5};
    std::vector<Card> cards;
    if (style == FrameStyle::stack2) {
        cards.push_back(back);
    }
    cards.push_back(middle);
    for (const Card& card : cards) {
        painter.save();
        painter.setOpacity(painter.opacity() * card.opacity);
        paintWindowShell(painter, box.window.translated(card.offset * s, card.offset * s), 10 * s,
                         colors.windowBackground, blackAt(0.10), 0.5 * s);
        painter.restore();
    }
}

void paintBar(QPainter& painter, FrameStyle style, const FrameBox& box,
              const chrome::SystemColors& colors, int hoveredButton) {
    switch (style) {
    case FrameStyle::none:
        return;
    case FrameStyle::macOS:
        paintMacOSBar(painter, box.bar, box.scale, colors);
        return;
    case FrameStyle::safari:
        paintSafariBar(painter, box.bar, box.scale, colors);
        return;
    case FrameStyle::arc:
        paintArcBar(painter, box.bar, box.scale, colors);
        return;
    case FrameStyle::windows:
        paintWindowsBar(painter, box.bar, box.scale, colors, hoveredButton);
        return;
    case FrameStyle::stack:
    case FrameStyle::stack2:
        paintStackBar(painter, box.bar, box.scale, colors);
        return;
    }
}

} // namespace

void paintFrame(QPainter& painter, FrameStyle style, const FrameBox& box,
                const chrome::SystemColors& colors, const ContentPainter& paintContent,
                int hoveredButton) {
    if (style == FrameStyle::none) {
        if (paintContent) {
            painter.save();
            paintContent(painter, box.content);
            painter.restore();
        }
        return;
    }
    if (style == FrameStyle::stack || style == FrameStyle::stack2) {
        paintCards(painter, style, box, colors);
    }
    const WindowMetrics m = windowMetrics(style);
    const double s = box.scale;
    const QColor background = m.whiteBackground ? QColor(Qt::white) : colors.windowBackground;
    paintWindowShell(painter, box.window, m.cornerRadius * s, background, blackAt(m.outlineOpacity),
                     m.outlineWidth * s, [&](QPainter& p) {
                         paintBar(p, style, box, colors, hoveredButton);
                         if (paintContent) {
                             p.save();
                             p.setClipRect(box.content, Qt::IntersectClip);
                             paintContent(p, box.content);
                             p.restore();
                         }
                     });
}

QString placeholderDomain() {
    return QStringLiteral("example.com");
}

} // namespace lumadex::frames
