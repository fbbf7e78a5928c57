#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "model/AlignmentGuide.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <vector>

namespace lumadex {

// The guides an annotation being moved lines up with, each a dashed line right across the
// canvas (the dash restarting at the left or top edge), in canvas points. A surface of exactly
// the canvas size that ignores the pointer.
class AlignmentGuidesView final : public PassiveGraphicsItem {
public:
    AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize, QColor guideColor,
                        double guideLineWidth, QList<double> dashPattern,
                        QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<AlignmentGuide> guides_;
    QSizeF canvasSize_;
    QColor guideColor_;
    double guideLineWidth_;
    QList<double> dashPattern_;
};

} // namespace lumadex
