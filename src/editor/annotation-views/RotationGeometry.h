#pragma once

#include <QPointF>

namespace lumadex {

// `point` turned about `center` by `degrees`, a positive angle turning clockwise on screen
// (y down). An angle of exactly 0 returns the point untouched, bit for bit.
QPointF rotatedPoint(QPointF point, QPointF center, double degrees);

} // namespace lumadex
