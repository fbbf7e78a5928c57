#include "editor/annotation-views/ToolCursorDrawings.h"

#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-views/ShapePainting.h"
#include "editor/annotation-views/TransparencyLayer.h"
#include "platform/SymbolIcon.h"
#include "render/ImageFilters.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex {
namespace {

constexpr double antialiasReach = 1;
constexpr double shapeOpacity = 0.7;
constexpr double dotOpacity = 0.8;
constexpr double arrowInset = 4;
constexpr double headLength = 8;
constexpr double rulerSymbolPoints = 20;
constexpr double rulerMargin = 4;
constexpr double blurRadius = 1;
const QSizeF textBox(60, 24);

// A w × h frame centred on the origin.
QRectF centred(double width, double height) {
    return {-width / 2, -height / 2, width, height};
}

QRectF grown(const QRectF& rect, double reach) {
    return rect.adjusted(-reach, -reach, reach, reach);
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath ellipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QColor gray() {
    return namedColors::gray.color();
}

// The rectangle and circle pictures: the shape by fill mode, a fill alone at full colour.
void paintShapePicture(QPainter& painter, const QPainterPath& shape, const QRectF& bounds,
                       const QColor& color, double strokeWidth, FillMode fillMode) {
    paintTransparencyLayer(painter, bounds, shapeOpacity, [&](QPainter& layer) {
        paintShapeByFillMode(layer, shape, color, cursorOutlineWidth(strokeWidth), fillMode, 1);
    });
}

QFont badgeFont(double diameter) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(diameter * 0.5))));
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

double cursorArrowLineWidth(double strokeWidth) {
    return std::max(strokeWidth, 2.0);
}

double cursorOutlineWidth(double strokeWidth) {
    return std::max(strokeWidth, 1.5);
}

double brushDotDiameter(double strokeWidth) {
    return std::max(2 * strokeWidth, 4.0);
}

QSizeF highlighterBarSize(double strokeWidth) {
    return {std::max(4 * strokeWidth, 12.0), std::max(2 * strokeWidth, 8.0)};
}

double numberBadgeDiameter(double strokeWidth) {
    return std::max(2 * strokeWidth + 20, 24.0);
}

double eraserRingDiameter(double strokeWidth) {
    return 2 * (3 * strokeWidth + 10);
}

QPainterPath arrowPreviewShape(const QRectF& rect) {
    QPainterPath path;
    path.moveTo(rect.left() + arrowInset, rect.bottom() - arrowInset);
    path.lineTo(rect.right() - arrowInset, rect.top() + arrowInset);
    return path;
}

QPainterPath arrowheadPreviewShape(const QRectF& rect) {
    const QPointF tip(rect.right() - arrowInset, rect.top() + arrowInset);
    const double back = headLength / std::numbers::sqrt2;
    const double side = headLength / 2 / std::numbers::sqrt2;
    const QPointF base = tip + QPointF(-back, back);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(base + QPointF(side, side));
    path.lineTo(base - QPointF(side, side));
    path.closeSubpath();
    return path;
}

QRectF ArrowCursorPreview::bounds() const {
    return grown(centred(size, size), antialiasReach);
}

void ArrowCursorPreview::paint(QPainter& painter) const {
    const QRectF frame = centred(size, size);
    // The round cap reaches past the inset corner with very wide lines.
    const QRectF reach = grown(frame, cursorArrowLineWidth(strokeWidth) / 2);
    paintTransparencyLayer(painter, reach, shapeOpacity, [&](QPainter& layer) {
        QPen pen(color, cursorArrowLineWidth(strokeWidth), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        layer.strokePath(arrowPreviewShape(frame), pen);
        layer.fillPath(arrowheadPreviewShape(frame), color);
    });
}

QRectF RulerCursorPreview::bounds() const {
    const double side = rulerSymbolPoints + 2 * rulerMargin;
    return centred(side, side);
}

void RulerCursorPreview::paint(QPainter& painter) const {
    // A translucent chip stands in for the blurred material behind the symbol.
    QColor material = QGuiApplication::palette().color(QPalette::Window);
    material.setAlphaF(0.6f);
    painter.fillPath(roundedRect(bounds(), 5), material);
    const double ratio = std::max(1.0, painter.deviceTransform().m11());
    painter.drawPixmap(QPointF(-rulerSymbolPoints / 2, -rulerSymbolPoints / 2),
                       symbolPixmap(QStringLiteral("ruler"), rulerSymbolPoints, color, ratio));
}

QRectF RectangleCursorPreview::bounds() const {
    return grown(centred(size, 0.75 * size), cursorOutlineWidth(strokeWidth) / 2 + antialiasReach);
}

void RectangleCursorPreview::paint(QPainter& painter) const {
    paintShapePicture(painter, roundedRect(centred(size, 0.75 * size), 2), bounds(), color,
                      strokeWidth, fillMode);
}

QRectF CircleCursorPreview::bounds() const {
    return grown(centred(size, size), cursorOutlineWidth(strokeWidth) / 2 + antialiasReach);
}

void CircleCursorPreview::paint(QPainter& painter) const {
    paintShapePicture(painter, ellipse(centred(size, size)), bounds(), color, strokeWidth,
                      fillMode);
}

QRectF BrushCursorPreview::bounds() const {
    const double d = brushDotDiameter(strokeWidth);
    return grown(centred(d, d), 0.5 + antialiasReach);
}

void BrushCursorPreview::paint(QPainter& painter) const {
    const double d = brushDotDiameter(strokeWidth);
    paintTransparencyLayer(painter, bounds(), dotOpacity, [&](QPainter& layer) {
        const QPainterPath dot = ellipse(centred(d, d));
        layer.fillPath(dot, color);
        layer.strokePath(dot, outlinePen(faded(Qt::white, 0.5), 1));
    });
}

QRectF HighlighterCursorPreview::bounds() const {
    const QSizeF bar = highlighterBarSize(strokeWidth);
    return grown(centred(bar.width(), bar.height()), 0.5 + antialiasReach);
}

void HighlighterCursorPreview::paint(QPainter& painter) const {
    const QSizeF bar = highlighterBarSize(strokeWidth);
    const QPainterPath shape = roundedRect(centred(bar.width(), bar.height()), 2);
    painter.fillPath(shape, faded(color, 0.4));
    painter.strokePath(shape, outlinePen(faded(color, 0.6), 1));
}

QRectF BlurCursorPreview::bounds() const {
    // The blur fades the box out over three of its radii.
    return grown(centred(size, 0.75 * size), 0.75 + 3 * blurRadius + antialiasReach);
}

void BlurCursorPreview::paint(QPainter& painter) const {
    const QRectF area = bounds();
    const double ratio = std::max(1.0, painter.deviceTransform().m11());
    QImage box((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    {
        QPainter boxPainter(&box);
        boxPainter.setRenderHint(QPainter::Antialiasing);
        boxPainter.scale(ratio, ratio);
        boxPainter.translate(-area.topLeft());
        const QPainterPath shape = roundedRect(centred(size, 0.75 * size), 4);
        boxPainter.fillPath(shape, faded(gray(), 0.3));
        QPen dashed = outlinePen(faded(gray(), 0.6), 1.5);
        dashed.setDashPattern({4 / 1.5, 2 / 1.5});
        boxPainter.strokePath(shape, dashed);
    }
    QImage blurred = gaussianBlur(box, blurRadius * ratio, BlurEdge::transparent);
    blurred.setDevicePixelRatio(ratio);
    painter.drawImage(area.topLeft(), blurred);
}

QRectF TextCursorPreview::bounds() const {
    return grown(centred(textBox.width(), textBox.height()), 0.5 + antialiasReach);
}

void TextCursorPreview::paint(QPainter& painter) const {
    paintTransparencyLayer(painter, bounds(), dotOpacity, [&](QPainter& layer) {
        QPen dashed = outlinePen(faded(color, 0.5), 1);
        dashed.setDashPattern({3, 2});
        layer.strokePath(roundedRect(centred(textBox.width(), textBox.height()), 2), dashed);
        // The I-beam: a bar, the stem and a bar, 8 × 19 in all, centred.
        layer.fillRect(QRectF(-4, -9.5, 8, 1.5), color);
        layer.fillRect(QRectF(-0.75, -8, 1.5, 16), color);
        layer.fillRect(QRectF(-4, 8, 8, 1.5), color);
    });
}

QRectF NumberCursorPreview::bounds() const {
    const double d = numberBadgeDiameter(strokeWidth);
    const QFontMetricsF metrics(badgeFont(d));
    const QString text = QString::number(number);
    const double width = std::max(d, metrics.horizontalAdvance(text));
    const double height = std::max(d, metrics.height());
    return grown(centred(width, height), antialiasReach);
}

void NumberCursorPreview::paint(QPainter& painter) const {
    const double d = numberBadgeDiameter(strokeWidth);
    paintTransparencyLayer(painter, bounds(), dotOpacity, [&](QPainter& layer) {
        layer.fillPath(ellipse(centred(d, d)), color);
        layer.setFont(badgeFont(d));
        layer.setPen(Qt::white);
        layer.drawText(bounds(), Qt::AlignCenter | Qt::TextDontClip, QString::number(number));
    });
}

QRectF EraserCursorPreview::bounds() const {
    const double d = eraserRingDiameter(strokeWidth);
    return grown(centred(d, d), 1 + antialiasReach);
}

void EraserCursorPreview::paint(QPainter& painter) const {
    const double d = eraserRingDiameter(strokeWidth);
    const QPainterPath ring = ellipse(centred(d, d));
    painter.fillPath(ring, faded(Qt::white, 0.1));
    painter.strokePath(ring, outlinePen(faded(gray(), 0.8), 2));
}

} // namespace lumadex
