#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "model/AnnotationKinds.h"

#include <optional>

class QPainter;

namespace lumadex {

// The placeholder look of a blur region, made of fills and a pattern only, by type and
// intensity (used as it is, unclamped):
//   gaussian: a translucent window-coloured layer standing in for a frosted material, a white
//             diagonal gradient (0.1 i, 0.2 i, 0.1 i) and grey at min(0.4 i, 0.4);
//   pixelate: grey at 0.3, a checkerboard of cells max(4, 4 + 28 i) at 0.2 and 0.4 starting
//             from the top-left corner, and purple at 0.1 i;
//   solid:    black at 0.7 + 0.3 i.
void paintBlurPlaceholder(QPainter& painter, const QRectF& rect, BlurType type, double intensity);

// The side of the pixelate look's checkerboard cells.
double placeholderCellSide(double intensity);

// The placeholder look filling `rect` of its parent, shown only where it meets `visibleArea`
// (the whole of it when none). The radius travels with the region; the drawing ignores it.
class GaussianBlurEffectView final : public PassiveGraphicsItem {
public:
    GaussianBlurEffectView(QRectF rect, double blurRadius, BlurType blurType, double intensity,
                           std::optional<QRectF> visibleArea, QGraphicsItem* parent = nullptr);

    double blurRadius() const { return blurRadius_; }
    BlurType blurType() const { return blurType_; }
    double intensity() const { return intensity_; }

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF rect_;
    double blurRadius_;
    BlurType blurType_;
    double intensity_;
    std::optional<QRectF> visibleArea_;
};

} // namespace lumadex
