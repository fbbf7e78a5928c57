#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "model/AlignmentGuide.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <map>
#include <utility>
#include <vector>

namespace lumadex {

// The guides an annotation being moved lines up with, each a dashed line right across the
// canvas (the dash restarting at the left or top edge), in canvas points, clipped to the canvas.
// Guides of several annotations at one place are one line: drawn once, not once per annotation
// (many aligned annotations made dozens of lines per repaint, each darkening the last). Each
// line is a child item bounded by its own strip, kept while its guide stays: the guides change
// at every step of a drag, and one rectangle holding a horizontal and a vertical line would be
// the whole canvas, repainted under them each time. It ignores the pointer.
class AlignmentGuidesView final : public PassiveGraphicsItem {
public:
    // A line drawn: its orientation and position.
    using Line = std::pair<GuideOrientation, double>;

    AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize, QColor guideColor,
                        double guideLineWidth, QList<double> dashPattern,
                        QGraphicsItem* parent = nullptr);

    // The distinct lines of `guides`, in order.
    static std::vector<Line> linesOf(const std::vector<AlignmentGuide>& guides);
    const std::vector<Line>& lines() const { return lines_; }
    // Shows the lines of `guides`: a line shown already stays as it is (nothing under it
    // repaints), the others come and go.
    void setGuides(const std::vector<AlignmentGuide>& guides);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QSizeF canvasSize_;
    QColor guideColor_;
    double guideLineWidth_;
    std::vector<double> dashPattern_; // on, off, ...: an even count
    std::vector<Line> lines_;
    std::map<Line, QGraphicsItem*> lineItems_;
};

} // namespace lumadex
