#pragma once

#include "model/AnyAnnotation.h"

#include <QGraphicsItem>
#include <functional>

namespace lumadex {

// An annotation drawn in its plain form, in canvas units, with no input of its own: the canvas
// shows this for every annotation but the focused one when zoomed out. Lines and strokes without
// their heads and labels (strokes through a third of their points), shapes as outlines, text
// boxes as a light fill, markers as discs, emoji as their text.
class PlainAnnotationItem : public QGraphicsItem {
public:
    explicit PlainAnnotationItem(AnyAnnotation annotation, QGraphicsItem* parent = nullptr);

    const AnyAnnotation& annotation() const { return annotation_; }
    void setAnnotation(AnyAnnotation annotation);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    AnyAnnotation annotation_;
    QRectF bounds_; // cached: a stroke's box walks every point
};

// An emoji on the canvas: its text run, turned about its centre; a click opens it for editing
// (annotation mode, selected), as every other kind's view does.
class EmojiAnnotationItem final : public PlainAnnotationItem {
public:
    EmojiAnnotationItem(AnyAnnotation annotation, std::function<void()> onSelect,
                        QGraphicsItem* parent = nullptr);
    void setOnSelect(std::function<void()> onSelect) { onSelect_ = std::move(onSelect); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    std::function<void()> onSelect_;
};

// Draws an emoji's text run centred on its centre, turned by its rotation.
void paintEmoji(QPainter& painter, const EmojiAnnotation& emoji);

} // namespace lumadex
