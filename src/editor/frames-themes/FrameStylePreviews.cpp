#include "editor/frames-themes/FrameStylePreviews.h"

#include "editor/frames-themes/FrameChrome.h"

#include <QLinearGradient>

namespace lumadex::frames {

namespace {

// How one miniature window differs from the others.
struct Miniature {
    double lightSize = 0; // 0: no traffic lights
    double spacing = 0;
    double horizontalPadding = 0;
    double verticalPadding = 0;
    double cornerRadius = 0;
    double fixedBarHeight = 0; // the Windows-like bar, else the padded lights' height
};

Miniature miniatureOf(FrameStyle style) {
    switch (style) {
    case FrameStyle::macOS:
        return {6, 3, 4, 4, 4, 0};
    case FrameStyle::safari:
        return {5, 2, 3, 5, 4, 0};
    case FrameStyle::arc:
        return {5, 2, 3, 5, 5, 0};
    case FrameStyle::windows:
        return {0, 0, 0, 0, 3, 10};
    case FrameStyle::none:
    case FrameStyle::stack:
    case FrameStyle::stack2:
        return {4, 2, 3, 3, 3, 0};
    }
    return {};
}

void paintBarBackground(QPainter& painter, FrameStyle style, const QRectF& bar,
                        const chrome::SystemColors& colors) {
    if (style == FrameStyle::arc) {
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, QColor::fromRgbF(0.95F, 0.95F, 0.95F));
        gradient.setColorAt(1, QColor::fromRgbF(0.92F, 0.92F, 0.92F));
        painter.fillRect(bar, gradient);
    } else if (style == FrameStyle::windows) {
        painter.fillRect(bar, QColor::fromRgbF(0.96F, 0.96F, 0.96F));
    } else {
        painter.fillRect(bar, colors.controlBackground);
    }
}

// The field between the lights and the bar's end, centred in that room.
void paintBarField(QPainter& painter, FrameStyle style, double left, const QRectF& bar,
                   const chrome::SystemColors& colors) {
    const double right = bar.right() - miniatureOf(style).horizontalPadding;
    const double centre = (left + right) / 2;
    if (style == FrameStyle::safari) {
        const QRectF field(centre - 12, bar.center().y() - 4, 24, 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colors.secondaryLabel, 0.2));
        painter.drawRoundedRect(field, 2, 2);
    } else if (style == FrameStyle::arc) {
        const QRectF capsule(centre - 10, bar.center().y() - 4, 20, 8);
        painter.setPen(QPen(blackAt(0.1), 0.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(capsule, 4, 4);
    } else if (style == FrameStyle::windows) {
        // Minimise and maximise keep their room unseen; close is the red square at the end.
        painter.fillRect(QRectF(bar.right() - 10, bar.top(), 10, 10), withOpacity(colors.red, 0.8));
    }
}

void paintMiniatureWindow(QPainter& painter, FrameStyle style, const QRectF& window,
                          const chrome::SystemColors& colors) {
    const Miniature m = miniatureOf(style);
    const double barHeight =
        m.fixedBarHeight > 0 ? m.fixedBarHeight : m.lightSize + 2 * m.verticalPadding;
    const QRectF bar(window.left(), window.top(), window.width(), barHeight);
    paintWindowShell(painter, window, m.cornerRadius, colors.windowBackground, blackAt(0.1), 0.5,
                     [&](QPainter& p) {
                         paintBarBackground(p, style, bar, colors);
                         p.fillRect(QRectF(window.left(), bar.bottom(), window.width(),
                                           window.height() - barHeight),
                                    withOpacity(colors.secondaryLabel, 0.15));
                         double x = bar.left() + m.horizontalPadding;
                         if (m.lightSize > 0) {
                             p.setPen(Qt::NoPen);
                             for (const QColor& color : {colors.red, colors.yellow, colors.green}) {
                                 p.setBrush(color);
                                 p.drawEllipse(QRectF(x, bar.center().y() - m.lightSize / 2,
                                                      m.lightSize, m.lightSize));
                                 x += m.lightSize + m.spacing;
                             }
                         }
                         paintBarField(p, style, x, bar, colors);
                     });
}

} // namespace

void paintFrameStylePreview(QPainter& painter, FrameStyle style, const QRectF& area,
                            const chrome::SystemColors& colors) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (style == FrameStyle::none) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colors.secondaryLabel, 0.2));
        painter.drawRoundedRect(area, 4, 4);
        paintSymbol(painter, QStringLiteral("xmark"), area.center(), 12, colors.secondaryLabel);
    } else {
        if (style == FrameStyle::stack || style == FrameStyle::stack2) {
            struct Card {
                double offset;
                double opacity;
            };
            for (const Card card : {Card{4, 0.3}, Card{2, 0.5}}) {
                if (card.offset == 4 && style != FrameStyle::stack2) {
                    continue;
                }
                painter.save();
                painter.setOpacity(card.opacity);
                paintWindowShell(painter, area.translated(card.offset, card.offset), 3,
                                 colors.windowBackground, blackAt(0.1), 0.5);
                painter.restore();
            }
        }
        paintMiniatureWindow(painter, style, area, colors);
    }
    painter.restore();
}

} // namespace lumadex::frames
