#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "model/AlignmentGuide.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <vector>

namespace lumadex {

// The guides an annotation being moved lines up with, each a dashed line right across the
// canvas (the dash restarting at the left or top edge), in canvas points, clipped to the canvas.
// Each line is a child item bounded by its own strip: the guides change at every step of a
// drag, and one rectangle holding a horizontal and a vertical line would be the whole canvas,
// repainted under them each time. It ignores the pointer.
class AlignmentGuidesView final : public PassiveGraphicsItem {
public:
    AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize, QColor guideColor,
                        double guideLineWidth, QList<double> dashPattern,
                        QGraphicsItem* parent = nullptr);

    const std::vector<AlignmentGuide>& guides() const { return guides_; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    std::vector<AlignmentGuide> guides_;
};

} // namespace lumadex
