#pragma once

// Lets GoogleTest print the geometry values of the crop suites in failure messages.
#include <QPointF>
#include <QRectF>
#include <ostream>

inline void PrintTo(const QRectF& r, std::ostream* out) {
    *out << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QPointF& p, std::ostream* out) {
    *out << "QPointF(" << p.x() << ", " << p.y() << ")";
}
