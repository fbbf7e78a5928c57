#pragma once

#include <QGraphicsItem>

namespace lumadex {

// A place for other items that draws nothing and takes no pointer input itself: its children
// are drawn, and take their own input, in its coordinates.
class InertGroupItem final : public QGraphicsItem {
public:
    explicit InertGroupItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
        setFlag(ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

} // namespace lumadex
