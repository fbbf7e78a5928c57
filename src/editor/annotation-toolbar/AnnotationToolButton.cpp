#include "editor/annotation-toolbar/AnnotationToolButton.h"

#include "editor/annotation-toolbar/HandleDisc.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr double toolSymbolPoints = 14;
constexpr double toolIconFrameSide = 28;
constexpr int toolMinimumSide = 30;
constexpr double toolBadgeOffset = 10; // right and up from the icon's centre

} // namespace

AnnotationToolButton::AnnotationToolButton(AnnotationTool tool, QWidget* parent)
    : ToolbarButton(lumadex::icon(tool), toolSymbolPoints,
                    QSizeF(toolIconFrameSide, toolIconFrameSide), toolMinimumSide, parent),
      tool_(tool) {
    setObjectName(QStringLiteral("annotation.tool.") + id(tool));
    setState(false, std::nullopt);
}

void AnnotationToolButton::setState(bool selected, std::optional<qint64> nextNumber) {
    selected_ = selected;
    nextNumber_ = tool_ == AnnotationTool::number ? nextNumber : std::nullopt;
    ToolbarButtonLook look = ToolbarButtonLook::selected(1.5, 6);
    if (!selected_) {
        look = {.foreground = primaryColor(), .outlineWidth = 1.5};
    }
    setLook(look);
    setToolTip(tooltip(tool_, nextNumber_));
}

std::optional<QString> AnnotationToolButton::badgeText() const {
    if (tool_ != AnnotationTool::number || !selected_ || !nextNumber_) {
        return std::nullopt;
    }
    return QString::number(*nextNumber_);
}

QString AnnotationToolButton::tooltip(AnnotationTool tool, std::optional<qint64> nextNumber) {
    QString text = displayName(tool);
    if (const std::optional<QString> key = shortcutKey(tool)) {
        text += QStringLiteral(" (") + *key + QLatin1Char(')');
    }
    if (tool == AnnotationTool::number && nextNumber) {
        text += QStringLiteral(" (Next: ") + QString::number(*nextNumber) + QLatin1Char(')');
    }
    return text;
}

void AnnotationToolButton::paintLabel(QPainter& painter, const QRectF& frame) {
    if (tool_ == AnnotationTool::text) {
        QFont serif(QStringLiteral("serif"));
        serif.setStyleHint(QFont::Serif);
        serif.setPointSizeF(16);
        serif.setBold(true);
        painter.setFont(serif);
        painter.setPen(look().foreground);
        painter.drawText(frame, Qt::AlignCenter, QStringLiteral("T"));
    } else {
        ToolbarButton::paintLabel(painter, frame);
    }
    const std::optional<QString> badge = badgeText();
    if (!badge) {
        return;
    }
    QFont font = painter.font();
    font.setPointSizeF(8);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    QRectF capsule(0, 0, metrics.horizontalAdvance(*badge) + 6, metrics.height() + 2);
    capsule.setWidth(std::max(capsule.width(), capsule.height()));
    capsule.moveCenter(frame.center() + QPointF(toolBadgeOffset, -toolBadgeOffset));
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(path, accentColor());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(capsule, Qt::AlignCenter, *badge);
}

} // namespace lumadex
