#include "editor/frames-themes/FramePainter.h"

#include <QFontMetricsF>

#include <algorithm>

namespace lumadex::frames {

namespace {

constexpr double kSpacing = 8;       // between the toolbar's items
constexpr double kSpacerMinimum = 8; // the least a flexible spacer takes
constexpr double kSymbol = 14;
constexpr double kNavigationSpacing = 16;
constexpr double kActionSpacing = 12;
constexpr double kFieldMaxWidth = 300;
constexpr double kFieldHeight = 24;

} // namespace

// The toolbar (traffic lights, back and forward, the address field, share and new tab) over the
// bar's height less the separator, then the separator line along the bar's bottom.
void paintSafariBar(QPainter& painter, const QRectF& bar, double scale,
                    const chrome::SystemColors& colors) {
    const double s = scale;
    const double separator = windowMetrics(FrameStyle::safari).separator * s;
    const QRectF toolbar(bar.left(), bar.top(), bar.width(), bar.height() - separator);
    painter.fillRect(toolbar, colors.controlBackground);
    painter.fillRect(QRectF(bar.left(), toolbar.bottom(), bar.width(), separator), blackAt(0.12));
    const double y = toolbar.center().y();

    const double lightsEnd = paintTrafficLights(painter, bar.left() + kTrafficLightInset * s, y,
                                                kTrafficLightSize * s, kTrafficLightSpacing * s);
    const double navigationWidth = (2 * kSymbol + kNavigationSpacing) * s;
    const double actionsWidth = (2 * kSymbol + kActionSpacing) * s;
    const double actionsStart = bar.right() - kTrafficLightInset * s - actionsWidth;

    // The field is flexible up to 300 wide; the three spacers share what it leaves.
    const double fixed = (lightsEnd - bar.left()) + navigationWidth + actionsWidth +
                         kTrafficLightInset * s + 6 * kSpacing * s + 3 * kSpacerMinimum * s;
    const double field = std::clamp(bar.width() - fixed, 0.0, kFieldMaxWidth * s);
    const double spacer = kSpacerMinimum * s + std::max(0.0, bar.width() - fixed - field) / 3;

    const double navigationStart = lightsEnd + kSpacing * s + spacer + kSpacing * s;
    const QColor secondary = colors.secondaryLabel;
    paintSymbol(painter, QStringLiteral("chevron.left"),
                QPointF(navigationStart + kSymbol * s / 2, y), kSymbol * s, secondary);
    paintSymbol(painter, QStringLiteral("chevron.right"),
                QPointF(navigationStart + (1.5 * kSymbol + kNavigationSpacing) * s, y), kSymbol * s,
                withOpacity(secondary, 0.5));

    const double fieldStart = navigationStart + navigationWidth + 2 * kSpacing * s + spacer;
    const QRectF fieldRect(fieldStart, y - kFieldHeight * s / 2, field, kFieldHeight * s);
    if (field > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.textBackground);
        const double radius = chrome::fittedRadius(6 * s, fieldRect);
        painter.drawRoundedRect(fieldRect, radius, radius);
        painter.setClipRect(fieldRect, Qt::IntersectClip);
        // The lock and the domain centred in the field; a narrow field shortens the domain.
        const QFont font = chromeFont(12 * s);
        const double lock = 10 * s;
        const double room = field - 2 * 12 * s - lock - 6 * s;
        const QString domain =
            room > 0 ? QFontMetricsF(font).elidedText(placeholderDomain(), Qt::ElideRight, room)
                     : QString();
        const double content = lock + (domain.isEmpty() ? 0 : 6 * s + textWidth(font, domain));
        const double left = fieldRect.center().x() - content / 2;
        paintSymbol(painter, QStringLiteral("lock.fill"), QPointF(left + lock / 2, y), lock,
                    secondary);
        painter.setFont(font);
        painter.setPen(colors.primaryLabel);
        painter.drawText(QRectF(left + lock + 6 * s, fieldRect.top(), content, fieldRect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, domain);
        painter.restore();
    }

    paintSymbol(painter, QStringLiteral("square.and.arrow.up"),
                QPointF(actionsStart + kSymbol * s / 2, y), kSymbol * s, secondary);
    paintSymbol(painter, QStringLiteral("plus"),
                QPointF(actionsStart + (1.5 * kSymbol + kActionSpacing) * s, y), kSymbol * s,
                secondary);
}

} // namespace lumadex::frames
