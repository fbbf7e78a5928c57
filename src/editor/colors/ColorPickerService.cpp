#include "editor/colors/ColorPickerService.h"

#include <QRectF>
#include <cmath>

namespace lumadex {

std::optional<PickedColor> ColorPickerService::pickColor(const QImage& image,
                                                         const QPointF& point) const {
    const QSizeF size = image.deviceIndependentSize();
    if (!(point.x() >= 0 && point.x() < size.width() && point.y() >= 0 &&
          point.y() < size.height()) ||
        image.isNull()) {
        return std::nullopt;
    }
    const int pw = image.width();
    const int ph = image.height();
    const int column = static_cast<int>(point.x() * (pw / size.width()));
    const int rowFromBottom = static_cast<int>(point.y() * (ph / size.height()));
    if (column < 0 || column >= pw || rowFromBottom < 0 || rowFromBottom >= ph) {
        return std::nullopt;
    }
    const int row = ph - 1 - rowFromBottom;
    // One pixel as 8-bit premultiplied RGBA, then un-premultiplied here: the same rounding as
    // drawing it into a 4-byte bitmap.
    const QImage pixel =
        image.copy(column, row, 1, 1).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (pixel.isNull()) {
        return std::nullopt;
    }
    const uchar* bytes = pixel.constBits();
    const double alpha = bytes[3] / 255.0;
    if (alpha <= 0) {
        return PickedColor(0, 0, 0, 0);
    }
    return PickedColor(bytes[0] / 255.0 / alpha, bytes[1] / 255.0 / alpha, bytes[2] / 255.0 / alpha,
                       alpha);
}

std::optional<MagnifierCrop> ColorPickerService::cropMagnifierImage(const QImage& image,
                                                                    const QPointF& point,
                                                                    double radius) const {
    const QSizeF size = image.deviceIndependentSize();
    if (image.isNull() || !(size.width() > 0) || !(size.height() > 0)) {
        return std::nullopt;
    }
    const double side = 2 * radius;
    const double pw = image.width();
    const double ph = image.height();
    const double sx = pw / size.width();
    const double sy = ph / size.height();
    const QRectF square((point.x() - radius) * sx, (point.y() - radius) * sy, side * sx, side * sy);
    const QRectF clipped = square.intersected(QRectF(0, 0, pw, ph));
    if (!(clipped.width() > 0) || !(clipped.height() > 0)) {
        return std::nullopt;
    }
    // Bitmap rows count from the top; the cut takes whole pixels, widened outwards.
    const double top = ph - clipped.y() - clipped.height();
    const int left = static_cast<int>(std::floor(clipped.x()));
    const int right = static_cast<int>(std::ceil(clipped.x() + clipped.width()));
    const int upper = static_cast<int>(std::floor(top));
    const int lower = static_cast<int>(std::ceil(top + clipped.height()));
    QImage cut = image.copy(left, upper, right - left, lower - upper);
    if (cut.isNull()) {
        return std::nullopt;
    }
    cut.setDevicePixelRatio(1.0);
    return MagnifierCrop{std::move(cut), QSizeF(side, side)};
}

} // namespace lumadex
