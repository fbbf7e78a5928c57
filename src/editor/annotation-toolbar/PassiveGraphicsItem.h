#pragma once

#include <QGraphicsItem>
#include <QPainterPath>

namespace lumadex {

// An item that only shows something: it takes no button, no hover and no wheel, and has no
// shape to hit, so every pointer event over it reaches the items beneath as if it were not
// there (labels, previews, guides).
class PassiveGraphicsItem : public QGraphicsItem {
public:
    QPainterPath shape() const override { return {}; }

protected:
    explicit PassiveGraphicsItem(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
    }
};

} // namespace lumadex
