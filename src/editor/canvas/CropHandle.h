#pragma once

#include <QPointF>
#include <QRectF>
#include <array>

namespace lumadex {

// The eight handles of the crop rectangle, in declaration order.
enum class CropHandle { topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight };

// The order the overlay creates its handle views in: corners first, so that where two handles
// overlap on a small rectangle an edge handle lies above a corner.
inline constexpr std::array<CropHandle, 8> cropHandleCreationOrder{
    CropHandle::topLeft, CropHandle::topRight, CropHandle::bottomLeft, CropHandle::bottomRight,
    CropHandle::top,     CropHandle::bottom,   CropHandle::left,       CropHandle::right};

// The handle's point on a rectangle: a corner, or the middle of a side.
QPointF position(CropHandle handle, const QRectF& rect);

} // namespace lumadex
