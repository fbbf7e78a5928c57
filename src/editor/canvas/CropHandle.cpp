#include "editor/canvas/CropHandle.h"

namespace lumadex {

QPointF position(CropHandle handle, const QRectF& rect) {
    const double midX = rect.center().x();
    const double midY = rect.center().y();
    switch (handle) {
    case CropHandle::topLeft:
        return {rect.left(), rect.top()};
    case CropHandle::top:
        return {midX, rect.top()};
    case CropHandle::topRight:
        return {rect.right(), rect.top()};
    case CropHandle::left:
        return {rect.left(), midY};
    case CropHandle::right:
        return {rect.right(), midY};
    case CropHandle::bottomLeft:
        return {rect.left(), rect.bottom()};
    case CropHandle::bottom:
        return {midX, rect.bottom()};
    case CropHandle::bottomRight:
        return {rect.right(), rect.bottom()};
    }
    return {};
}

} // namespace lumadex
