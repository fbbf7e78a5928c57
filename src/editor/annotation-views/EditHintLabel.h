#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"

namespace lumadex {

// The "Double-click to edit" pill under a selected text box or numbered marker: small secondary
// text on the control background, centred on a point and never turned with the annotation. It
// takes no pointer input, so a click on it reaches what lies beneath.
// How far below a box or disc the hint is centred.
inline constexpr double editHintGap = 20;

class EditHintLabel final : public PassiveGraphicsItem {
public:
    explicit EditHintLabel(QPointF center, QGraphicsItem* parent = nullptr);

    void setCenter(QPointF center);
    QPointF center() const { return center_; }
    static QString text();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF pill() const;

    QPointF center_;
};

} // namespace lumadex
