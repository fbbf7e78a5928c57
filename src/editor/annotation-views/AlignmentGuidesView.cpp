#include "editor/annotation-views/AlignmentGuidesView.h"

#include "editor/annotation-views/AxisDashedLine.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

// One guide: its dashed line, and bounds that hold the line's strip and no more. A repaint
// draws only the stretch it exposes: a repaint crossing the line dashes a few units of it, not
// the whole line again.
class GuideLineItem final : public PassiveGraphicsItem {
public:
    GuideLineItem(GuideOrientation orientation, double position, QSizeF canvasSize, QColor color,
                  double width, std::vector<double> dashPattern, QGraphicsItem* parent)
        : PassiveGraphicsItem(parent), canvas_(QPointF(0, 0), canvasSize),
          isHorizontal_(orientation == GuideOrientation::horizontal), position_(position),
          length_(isHorizontal_ ? canvasSize.width() : canvasSize.height()), width_(width),
          color_(std::move(color)), dashPattern_(std::move(dashPattern)) {
        setFlag(ItemUsesExtendedStyleOption);
        for (const double length : dashPattern_) {
            period_ += length;
        }
        const double reach = width_ / 2 + 0.5;
        bounds_ = isHorizontal_ ? QRectF(0, position_ - reach, length_, 2 * reach)
                                : QRectF(position_ - reach, 0, 2 * reach, length_);
        bounds_ &= canvas_;
    }

    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        if (bounds_.isEmpty() || width_ <= 0) {
            return;
        }
        // The stretch along the line to repaint, begun at a whole period from the canvas's edge
        // so that the dashes lie where the whole line puts them.
        const QRectF exposed = option->exposedRect & bounds_;
        double from = isHorizontal_ ? exposed.left() : exposed.top();
        double to = isHorizontal_ ? exposed.right() : exposed.bottom();
        if (period_ > 0) {
            from = std::floor(from / period_) * period_;
            to = std::ceil(to / period_) * period_;
        }
        to = std::min(to, length_);
        if (to <= from) {
            return;
        }
        paintAxisDashedLine(
            *painter, {isHorizontal_, position_, width_, from, to, dashPattern_, canvas_}, color_);
    }

private:
    QRectF canvas_;
    bool isHorizontal_;
    double position_;
    double length_;
    double width_;
    QColor color_;
    std::vector<double> dashPattern_; // canvas points
    double period_ = 0;               // one dash and gap, canvas points
    QRectF bounds_;
};

} // namespace

std::vector<AlignmentGuidesView::Line>
AlignmentGuidesView::linesOf(const std::vector<AlignmentGuide>& guides) {
    std::vector<Line> lines;
    for (const AlignmentGuide& guide : guides) {
        lines.emplace_back(guide.orientation, guide.position);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

AlignmentGuidesView::AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize,
                                         QColor guideColor, double guideLineWidth,
                                         QList<double> dashPattern, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), canvasSize_(canvasSize), guideColor_(std::move(guideColor)),
      guideLineWidth_(guideLineWidth), dashPattern_(dashPattern.begin(), dashPattern.end()) {
    setFlag(ItemHasNoContents);
    // An odd pattern repeats once more so that dashes and gaps keep alternating.
    if (dashPattern_.size() % 2 != 0) {
        dashPattern_.insert(dashPattern_.end(), dashPattern.begin(), dashPattern.end());
    }
    setGuides(guides);
}

void AlignmentGuidesView::setGuides(const std::vector<AlignmentGuide>& guides) {
    std::vector<Line> lines = linesOf(guides);
    std::map<Line, QGraphicsItem*> kept;
    for (const Line& line : lines) {
        if (const auto it = lineItems_.find(line); it != lineItems_.end()) {
            kept.insert(lineItems_.extract(it));
        } else {
            kept[line] = new GuideLineItem(line.first, line.second, canvasSize_, guideColor_,
                                           guideLineWidth_, dashPattern_, this);
        }
    }
    for (const auto& [line, item] : lineItems_) {
        delete item; // a line no longer asked for
    }
    lineItems_ = std::move(kept);
    lines_ = std::move(lines);
}

} // namespace lumadex
