#pragma once

#include <QPointF>
#include <QRectF>
#include <array>

namespace lumadex {

// A width, height or diameter after snapping, and whether it snapped.
struct SnapResult {
    bool snapped = false;
    double value = 0;

    bool operator==(const SnapResult&) const = default;
};

class DrawingConstraintServiceProtocol {
public:
    virtual ~DrawingConstraintServiceProtocol() = default;

    virtual QRectF constrainToSquare(QPointF start, QPointF current) const = 0;
    virtual SnapResult snapToCommonSize(double value, double tolerance) const = 0;
};

// The geometric rules that shape an annotation while it is drawn or resized: the square that
// Shift allows, and snapping a size to a table of common sizes. Holds only constants, so one
// instance serves the whole process.
class DrawingConstraintService : public DrawingConstraintServiceProtocol {
public:
    // In points, ascending.
    static constexpr std::array<double, 23> commonSizes{10,  20,  30,  40,  50,  60,  70,  80,
                                                        90,  100, 150, 200, 250, 300, 350, 400,
                                                        450, 500, 600, 700, 800, 900, 1000};

    static const DrawingConstraintService& shared();

    // The square of side max(|dx|, |dy|) that grows from `start` toward the quadrant of
    // `current`; a zero difference counts as positive.
    QRectF constrainToSquare(QPointF start, QPointF current) const override;
    // The first common size within `tolerance` of `value` (ascending, so the smaller of two
    // wins); above 500 the table runs on in steps of 100 up to 2000. `value` unchanged when
    // none is close enough.
    SnapResult snapToCommonSize(double value, double tolerance) const override;
};

} // namespace lumadex
