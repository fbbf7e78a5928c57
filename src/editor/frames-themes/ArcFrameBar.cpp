#include "editor/frames-themes/FramePainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <algorithm>

namespace lumadex::frames {

namespace {

constexpr double kToolSymbol = 13;
constexpr double kToolSpacing = 10;
constexpr double kGlobe = 11;

} // namespace

// The light gradient bar: the traffic lights, the capsule pill with globe and domain centred
// between them and the tools, then the sidebar and new-tab symbols.
void paintArcBar(QPainter& painter, const QRectF& bar, double scale,
                 const chrome::SystemColors& colors) {
    const double s = scale;
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgbF(0.95F, 0.95F, 0.97F));
    gradient.setColorAt(1, QColor::fromRgbF(0.92F, 0.92F, 0.94F));
    painter.fillRect(bar, gradient);
    const double y = bar.center().y();
    const double lightsEnd = paintTrafficLights(painter, bar.left() + kTrafficLightInset * s, y,
                                                kTrafficLightSize * s, kTrafficLightSpacing * s);

    const double toolsWidth = (2 * kToolSymbol + kToolSpacing) * s;
    const double toolsStart = bar.right() - kTrafficLightInset * s - toolsWidth;
    paintSymbol(painter, QStringLiteral("sidebar.left"),
                QPointF(toolsStart + kToolSymbol * s / 2, y), kToolSymbol * s,
                colors.secondaryLabel);
    paintSymbol(painter, QStringLiteral("plus"),
                QPointF(toolsStart + (1.5 * kToolSymbol + kToolSpacing) * s, y), kToolSymbol * s,
                colors.secondaryLabel);

    // The pill is as large as its globe and text plus the paddings, centred in the free room.
    const QFont font = chromeFont(12 * s, QFont::Medium);
    const QString domain = placeholderDomain();
    const double inner = kGlobe * s + 4 * s + textWidth(font, domain);
    const double height = std::max(kGlobe * s, QFontMetricsF(font).height()) + 10 * s;
    // It never covers the lights or the tools: in a narrow bar it shrinks and cuts its text.
    const double room = toolsStart - lightsEnd - 2 * 8 * s;
    if (!(room > 0)) {
        return;
    }
    const double width = std::min(inner + 20 * s, room);
    const double centre = (lightsEnd + toolsStart) / 2;
    const QRectF pill(centre - width / 2, y - height / 2, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(blackAt(0.08), 0.5 * s));
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.8F));
    painter.drawRoundedRect(pill, height / 2, height / 2);
    painter.setClipRect(pill.adjusted(height / 4, 0, -height / 4, 0), Qt::IntersectClip);
    const double left = pill.left() + 10 * s;
    paintSymbol(painter, QStringLiteral("globe"), QPointF(left + kGlobe * s / 2, y), kGlobe * s,
                colors.secondaryLabel);
    painter.setFont(font);
    painter.setPen(colors.primaryLabel);
    painter.drawText(QRectF(left + (kGlobe + 4) * s, pill.top(), inner, pill.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, domain);
    painter.restore();
}

} // namespace lumadex::frames
