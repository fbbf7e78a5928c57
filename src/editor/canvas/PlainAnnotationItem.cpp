#include "editor/canvas/PlainAnnotationItem.h"

#include "editor/canvas/AnnotationLayerPlan.h"

#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace lumadex {
namespace {

QPen plainPen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

QColor faded(QColor color, double factor) {
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

double strokeWidthOf(const AnyAnnotation& annotation) {
    return std::visit([](const auto& a) { return a.strokeWidth; }, annotation.value());
}

} // namespace

void paintEmoji(QPainter& painter, const EmojiAnnotation& emoji) {
    QFont font;
    font.setPointSizeF(std::max(emoji.size, 1.0));
    font.setWeight(QFont::Normal);
    painter.save();
    painter.translate(emoji.center);
    painter.rotate(emoji.rotation);
    painter.setFont(font);
    const QRectF box(-emoji.size, -emoji.size, 2 * emoji.size, 2 * emoji.size);
    painter.drawText(box, Qt::AlignCenter, emoji.emoji);
    painter.restore();
}

PlainAnnotationItem::PlainAnnotationItem(AnyAnnotation annotation, QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAnnotation(std::move(annotation));
}

void PlainAnnotationItem::setAnnotation(AnyAnnotation annotation) {
    prepareGeometryChange();
    annotation_ = std::move(annotation);
    QRectF r = annotation_.bounds().normalized();
    double margin = strokeWidthOf(annotation_) / 2 + 1;
    if (const auto* emoji = annotation_.as<EmojiAnnotation>()) {
        margin += emoji->size; // a turned glyph may reach past its square
    }
    bounds_ = r.adjusted(-margin, -margin, margin, margin);
    update();
}

QRectF PlainAnnotationItem::boundingRect() const {
    return bounds_;
}

void PlainAnnotationItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r = annotation_.bounds();
    painter->setRenderHint(QPainter::Antialiasing);
    std::visit(
        [&](const auto& a) {
            using Kind = std::decay_t<decltype(a)>;
            const QColor color = a.color.color();
            if constexpr (std::is_same_v<Kind, ArrowAnnotation>) {
                painter->strokePath(annotationlayer::linePath(a.startPoint, a.endPoint),
                                    plainPen(color, a.strokeWidth));
            } else if constexpr (std::is_same_v<Kind, MeasurementAnnotation>) {
                QPen pen = plainPen(color, a.strokeWidth);
                if (a.strokeWidth > 0) {
                    pen.setDashPattern({4 / a.strokeWidth, 3 / a.strokeWidth});
                }
                painter->strokePath(annotationlayer::linePath(a.startPoint, a.endPoint), pen);
            } else if constexpr (std::is_same_v<Kind, RectangleAnnotation>) {
                painter->setPen(plainPen(color, a.strokeWidth));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(r);
            } else if constexpr (std::is_same_v<Kind, CircleAnnotation>) {
                painter->setPen(plainPen(color, a.strokeWidth));
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(r);
            } else if constexpr (std::is_same_v<Kind, TextAnnotation>) {
                painter->fillRect(r, faded(color, 0.3));
            } else if constexpr (std::is_same_v<Kind, NumberAnnotation>) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(color);
                painter->drawEllipse(r);
            } else if constexpr (std::is_same_v<Kind, BrushAnnotation>) {
                if (a.points.size() >= 2) {
                    painter->strokePath(
                        annotationlayer::simplifiedBrushPath(a.points),
                        plainPen(a.isHighlighter ? faded(color, 0.5) : color, a.strokeWidth));
                }
            } else if constexpr (std::is_same_v<Kind, BlurAnnotation>) {
                painter->fillRect(r, QColor(128, 128, 128, 128));
            } else if constexpr (std::is_same_v<Kind, EmojiAnnotation>) {
                paintEmoji(*painter, a);
            }
        },
        annotation_.value());
}

EmojiAnnotationItem::EmojiAnnotationItem(AnyAnnotation annotation, std::function<void()> onSelect,
                                         QGraphicsItem* parent)
    : PlainAnnotationItem(std::move(annotation), parent), onSelect_(std::move(onSelect)) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void EmojiAnnotationItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
}

void EmojiAnnotationItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (onSelect_) {
        onSelect_();
    }
}

} // namespace lumadex
