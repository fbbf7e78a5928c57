#include "editor/annotation-views/AlignmentGuidesView.h"

#include "editor/annotation-views/ShapePainting.h"

#include <QPainter>

namespace lumadex {

AlignmentGuidesView::AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize,
                                         QColor guideColor, double guideLineWidth,
                                         QList<double> dashPattern, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), guides_(std::move(guides)), canvasSize_(canvasSize),
      guideColor_(std::move(guideColor)), guideLineWidth_(guideLineWidth),
      dashPattern_(std::move(dashPattern)) {}

QRectF AlignmentGuidesView::boundingRect() const {
    return {QPointF(0, 0), canvasSize_};
}

void AlignmentGuidesView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (guides_.empty()) {
        return;
    }
    QPen pen = outlinePen(guideColor_, guideLineWidth_);
    // The toolkit counts dashes in line widths; the pattern is given in canvas points.
    // An odd pattern repeats once more so that dashes and gaps keep alternating.
    if (!dashPattern_.isEmpty() && guideLineWidth_ > 0) {
        QList<qreal> inWidths;
        for (const double length : dashPattern_) {
            inWidths.append(length / guideLineWidth_);
        }
        if (inWidths.size() % 2 != 0) {
            inWidths += inWidths;
        }
        pen.setDashPattern(inWidths);
    }
    painter->save();
    painter->setClipRect(boundingRect());
    painter->setPen(pen);
    for (const AlignmentGuide& guide : guides_) {
        // Each guide is its own path, so its dashes start at the canvas edge.
        QPainterPath line;
        if (guide.orientation == GuideOrientation::horizontal) {
            line.moveTo(0, guide.position);
            line.lineTo(canvasSize_.width(), guide.position);
        } else {
            line.moveTo(guide.position, 0);
            line.lineTo(guide.position, canvasSize_.height());
        }
        painter->drawPath(line);
    }
    painter->restore();
}

} // namespace lumadex
