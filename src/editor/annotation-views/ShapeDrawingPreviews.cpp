#include "editor/annotation-views/ShapeDrawingPreviews.h"

#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/ShapePainting.h"
#include "editor/annotation-views/TransparencyLayer.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>

namespace lumadex {
namespace {

constexpr double textPlaceholderPixels = 16;

// How far painting reaches beyond a shape: half its outline and a pixel of antialiasing.
QRectF paintedBounds(const QRectF& shape, double lineWidth) {
    const double reach = lineWidth / 2 + 1;
    return shape.adjusted(-reach, -reach, reach, reach);
}

} // namespace

ShapeDrawingPreview::ShapeDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color,
                                         double strokeWidth, FillMode fillMode,
                                         QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), startPoint_(startPoint), endPoint_(endPoint),
      color_(std::move(color)), strokeWidth_(strokeWidth), fillMode_(fillMode) {}

QRectF ShapeDrawingPreview::dragged() const {
    return draggedRect(startPoint_, endPoint_);
}

QRectF ShapeDrawingPreview::boundingRect() const {
    return paintedBounds(dragged(), strokeWidth_);
}

void ShapeDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    paintTransparencyLayer(*painter, boundingRect(), drawingPreviewOpacity,
                           [this](QPainter& layer) {
                               paintShapeByFillMode(layer, outline(), color_, strokeWidth_,
                                                    fillMode_, shapeFillOpacity);
                           });
}

QPainterPath RectangleDrawingPreview::outline() const {
    QPainterPath path;
    path.addRect(dragged());
    return path;
}

QPainterPath CircleDrawingPreview::outline() const {
    QPainterPath path;
    path.addEllipse(inscribedCircleRect(dragged()));
    return path;
}

TextDrawingPreview::TextDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color,
                                       QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), startPoint_(startPoint), endPoint_(endPoint),
      color_(std::move(color)) {}

QRectF TextDrawingPreview::box() const {
    return textPreviewBox(draggedRect(startPoint_, endPoint_));
}

QRectF TextDrawingPreview::boundingRect() const {
    return paintedBounds(box(), 1);
}

void TextDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = this->box();
    paintTransparencyLayer(*painter, boundingRect(), drawingPreviewOpacity, [&](QPainter& layer) {
        layer.fillRect(box, faded(Qt::white, 0.8));
        QPen dashed = outlinePen(color_, 1);
        dashed.setDashPattern({4, 2});
        layer.setPen(dashed);
        layer.drawRect(box);
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(static_cast<int>(textPlaceholderPixels));
        font.setWeight(QFont::Normal);
        layer.setFont(font);
        layer.setPen(faded(color_, 0.5));
        layer.drawText(box, Qt::AlignCenter | Qt::TextDontClip,
                       QCoreApplication::translate("TextDrawingPreview", "Text"));
    });
}

} // namespace lumadex
