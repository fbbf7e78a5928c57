#include "editor/annotation-views/TextBoxGeometry.h"

#include "render/TextLabelPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

// The largest glyph size a box takes: a stored absurd size must not build huge glyphs.
constexpr double maxFontPixels = 4096;
constexpr double measuredWidthGap = 20;
constexpr double measuredHeightGap = 16;
constexpr double wrapGap = 16;
constexpr double autoExpandGap = 16;
constexpr double autoExpandMinWidth = 100;
constexpr double autoExpandMinHeight = 40;
constexpr double resizeMinWidth = 50;
constexpr double resizeMinHeight = 20;

} // namespace

QFont textBoxFont(double size, FontWeight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double pixels = std::isfinite(size) ? std::clamp(size, 1.0, maxFontPixels) : 16;
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setWeight(annotations::fontWeight(weight));
    return font;
}

QSizeF measuredText(const QString& text, const QFont& font, double widthLimit) {
    const QFontMetricsF metrics(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double width = 0;
    double height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, widthLimit));
            width = std::max(width, line.naturalTextWidth());
            height += metrics.lineSpacing();
        }
        layout.endLayout();
    }
    return {width, height};
}

QSizeF inlineEditorFittingSize(const QString& text, const QFont& font, double minWidth,
                               double minHeight, double maxWidth) {
    const QSizeF r =
        measuredText(text.isEmpty() ? QStringLiteral("W") : text, font, maxWidth - wrapGap);
    const double width = std::min(r.width() + measuredWidthGap, maxWidth);
    const double height = r.height() + measuredHeightGap;
    return {std::max(minWidth, width), std::max(minHeight, height)};
}

std::optional<QRectF> autoExpandedBounds(const QRectF& bounds, const QString& text,
                                         const QFont& font, double maxAutoExpandWidth) {
    const QSizeF r = measuredText(text, font, maxAutoExpandWidth);
    const double neededWidth =
        std::max(std::min(r.width() + autoExpandGap, maxAutoExpandWidth), autoExpandMinWidth);
    const double neededHeight = std::max(r.height() + autoExpandGap, autoExpandMinHeight);
    if (!(neededWidth > bounds.width()) && !(neededHeight > bounds.height())) {
        return std::nullopt;
    }
    return QRectF(bounds.topLeft(), QSizeF(std::max(bounds.width(), neededWidth),
                                           std::max(bounds.height(), neededHeight)));
}

QPointF textCornerPosition(const QRectF& bounds, TextCorner corner) {
    const QRectF box = bounds.normalized();
    switch (corner) {
    case TextCorner::topLeft:
        return box.topLeft();
    case TextCorner::topRight:
        return box.topRight();
    case TextCorner::bottomLeft:
        return box.bottomLeft();
    case TextCorner::bottomRight:
        return box.bottomRight();
    }
    return box.topLeft();
}

std::optional<QRectF> textCornerResize(const QRectF& bounds, TextCorner corner, QPointF point,
                                       bool shiftDown) {
    const QRectF box = bounds.normalized();
    const TextCorner opposite = [corner] {
        switch (corner) {
        case TextCorner::topLeft:
            return TextCorner::bottomRight;
        case TextCorner::topRight:
            return TextCorner::bottomLeft;
        case TextCorner::bottomLeft:
            return TextCorner::topRight;
        case TextCorner::bottomRight:
            return TextCorner::topLeft;
        }
        return TextCorner::topLeft;
    }();
    const QPointF q = textCornerPosition(box, opposite);
    QRectF result = QRectF(point, q).normalized();
    if (shiftDown && box.height() > 0 && result.height() > 0) {
        const double ratio = box.width() / box.height();
        double width = result.width();
        double height = result.height();
        if (width / height > ratio) {
            width = height * ratio;
        } else {
            height = width / ratio;
        }
        const bool left = corner == TextCorner::topLeft || corner == TextCorner::bottomLeft;
        const bool top = corner == TextCorner::topLeft || corner == TextCorner::topRight;
        result = QRectF(left ? q.x() - width : q.x(), top ? q.y() - height : q.y(), width, height);
    }
    if (!(result.width() > resizeMinWidth) || !(result.height() > resizeMinHeight)) {
        return std::nullopt;
    }
    return result;
}

} // namespace lumadex
