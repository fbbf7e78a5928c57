#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/PublishedValue.h"

#include <QPointF>
#include <QRectF>
#include <optional>

namespace lumadex {

// The rubber band: a drag over empty canvas that adds every annotation it touches to the
// multi-selection. Points in canvas points.
class RubberBandSelection {
public:
    // A band must be wider and taller than this (in points) to select anything.
    static constexpr double minimumSide = 5;

    explicit RubberBandSelection(AnnotationEditingHost& host) : host_(host) {}

    PublishedValue<bool> isActive{false};         // a band is being dragged
    PublishedValue<std::optional<QPointF>> start; // the band's fixed corner
    PublishedValue<std::optional<QPointF>> end;   // the band's moving corner

    void begin(QPointF point);
    // The band between its corners; none while no band is dragged.
    std::optional<QRectF> rect() const;
    // Selects what the band touches when it is larger than the minimum, then resets it.
    void finish();
    void reset();
    // Adds every annotation whose plain bounds on the canvas touch the rectangle (no click
    // margin) to the multi-selection and focuses the topmost member.
    void selectIn(const QRectF& rect);

private:
    AnnotationEditingHost& host_;
};

} // namespace lumadex
