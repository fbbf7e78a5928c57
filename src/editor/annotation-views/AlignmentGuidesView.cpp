#include "editor/annotation-views/AlignmentGuidesView.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

// One guide: its dashes, and bounds that hold the line's strip and no more. The dashes are
// filled as rectangles, only those in the part being repainted: a dashed pen would dash the
// whole line again at every repaint that crosses it.
class GuideLineItem final : public PassiveGraphicsItem {
public:
    GuideLineItem(const AlignmentGuide& guide, QSizeF canvasSize, QColor color, double width,
                  std::vector<double> dashPattern, QGraphicsItem* parent)
        : PassiveGraphicsItem(parent), canvas_(QPointF(0, 0), canvasSize), isHorizontal_(guide.orientation ==
                                                     GuideOrientation::horizontal),
          position_(guide.position), length_(isHorizontal_ ? canvasSize.width()
                                                           : canvasSize.height()),
          width_(width), color_(std::move(color)), dashPattern_(std::move(dashPattern)) {
        setFlag(ItemUsesExtendedStyleOption);
        const double reach = width_ / 2 + 0.5;
        bounds_ = isHorizontal_ ? QRectF(0, position_ - reach, length_, 2 * reach)
                                : QRectF(position_ - reach, 0, 2 * reach, length_);
        bounds_ &= canvas_;
        for (const double length : dashPattern_) {
            period_ += length;
        }
    }

    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        if (bounds_.isEmpty() || width_ <= 0) {
            return;
        }
        // The stretch along the line to repaint, from the canvas's edge.
        const QRectF exposed = option->exposedRect & bounds_;
        double from = isHorizontal_ ? exposed.left() : exposed.top();
        const double to = std::min(length_, isHorizontal_ ? exposed.right() : exposed.bottom());
        if (period_ <= 0) {
            fillDash(*painter, from, to);
        } else {
            from = std::floor(from / period_) * period_;
            for (double start = from; start < to; start += period_) {
                double at = start;
                for (std::size_t i = 0; i < dashPattern_.size() && at < to; ++i) {
                    const double end = std::min(at + dashPattern_[i], length_);
                    if (i % 2 == 0) {
                        fillDash(*painter, at, end);
                    }
                    at += dashPattern_[i];
                }
            }
        }
    }

private:
    void fillDash(QPainter& painter, double from, double to) const {
        if (to <= from) {
            return;
        }
        const double half = width_ / 2;
        const QRectF dash = isHorizontal_ ? QRectF(from, position_ - half, to - from, width_)
                                          : QRectF(position_ - half, from, width_, to - from);
        painter.fillRect(dash & canvas_, color_);
    }

    QRectF canvas_;
    bool isHorizontal_;
    double position_;
    double length_;
    double width_;
    QColor color_;
    std::vector<double> dashPattern_; // on, off, on, off, ... in canvas points
    double period_ = 0;
    QRectF bounds_;
};

} // namespace

AlignmentGuidesView::AlignmentGuidesView(std::vector<AlignmentGuide> guides, QSizeF canvasSize,
                                         QColor guideColor, double guideLineWidth,
                                         QList<double> dashPattern, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), guides_(std::move(guides)) {
    setFlag(ItemHasNoContents);
    // An odd pattern repeats once more so that dashes and gaps keep alternating.
    std::vector<double> pattern(dashPattern.begin(), dashPattern.end());
    if (pattern.size() % 2 != 0) {
        pattern.insert(pattern.end(), dashPattern.begin(), dashPattern.end());
    }
    for (const AlignmentGuide& guide : guides_) {
        new GuideLineItem(guide, canvasSize, guideColor, guideLineWidth, pattern, this);
    }
}

} // namespace lumadex
