#include "editor/annotation-toolbar/DimensionLabelView.h"

#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-toolbar/Faded.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>

namespace lumadex {
namespace {

constexpr double fontPixels = 11;
constexpr double horizontalMargin = 6;
constexpr double verticalMargin = 3;
constexpr double cornerRadius = 4;

// Shown for a value that has no whole-number form: not finite, or beyond 64 bits once rounded
// (a stored document can carry such a size).
const QString unrepresentable = QStringLiteral("\u2013");

std::optional<long long> roundedWhole(double value) {
    const double rounded = std::round(value); // halves away from zero
    // 2^63 is exact as a double; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(rounded) || rounded < -limit || rounded >= limit) {
        return std::nullopt;
    }
    return static_cast<long long>(rounded);
}

QString wholeText(double value) {
    const std::optional<long long> whole = roundedWhole(value);
    return whole ? QString::number(*whole) : unrepresentable;
}

QFont labelFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(static_cast<int>(fontPixels));
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

DimensionLabelView::DimensionLabelView(QString text, QPointF position, QSizeF offset,
                                       bool isSnapped, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), text_(std::move(text)), isSnapped_(isSnapped) {
    setPos(position + QPointF(offset.width(), offset.height()));
}

QString DimensionLabelView::formatDimensions(double width, double height) {
    return wholeText(width) + QStringLiteral(" \u00d7 ") + wholeText(height);
}

QString DimensionLabelView::formatLength(double length) {
    const std::optional<long long> whole = roundedWhole(length);
    return whole ? QString::number(*whole) + QStringLiteral("px") : unrepresentable;
}

QRectF DimensionLabelView::badgeRect() const {
    const QFontMetricsF metrics(labelFont());
    const QSizeF size(metrics.horizontalAdvance(text_) + 2 * horizontalMargin,
                      metrics.height() + 2 * verticalMargin);
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

QRectF DimensionLabelView::boundingRect() const {
    return badgeRect().adjusted(-0.5, -0.5, 0.5, 0.5); // the border's outer half
}

void DimensionLabelView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF badge = badgeRect();
    const QColor snappedGreen = namedColors::green.color();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(badge, cornerRadius, cornerRadius);
    painter->fillPath(outline, isSnapped_ ? faded(snappedGreen, 0.2) : faded(Qt::black, 0.75));
    if (isSnapped_) {
        QPen border(faded(snappedGreen, 0.5), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        border.setMiterLimit(10);
        painter->strokePath(outline, border);
    }
    painter->setFont(labelFont());
    painter->setPen(isSnapped_ ? snappedGreen : QColor(Qt::white));
    painter->drawText(badge, Qt::AlignCenter, text_);
    painter->restore();
}

} // namespace lumadex
