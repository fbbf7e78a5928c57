#pragma once

#include "editor/colors/PickedColor.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// A cut of an image laid out at a size of its own: the magnifier square is always 2 x radius
// points wide, also when the square was clipped at the image's edge and holds fewer pixels.
struct MagnifierCrop {
    QImage pixels;
    QSizeF pointSize;
};

// Reads colours and magnifier squares out of an image. Points are the image's points (its size
// divided by its device pixel ratio) with the origin at the bottom-left corner and y upwards,
// the convention of the eyedropper's callers; rows are flipped here.
class ColorPickerServiceProtocol {
public:
    virtual ~ColorPickerServiceProtocol() = default;
    virtual std::optional<PickedColor> pickColor(const QImage& image,
                                                 const QPointF& point) const = 0;
    virtual std::optional<MagnifierCrop>
    cropMagnifierImage(const QImage& image, const QPointF& point, double radius) const = 0;
};

// Without state: every call stands alone and touches only the pixels it needs.
class ColorPickerService : public ColorPickerServiceProtocol {
public:
    // The colour of the pixel under the point; nothing outside 0 <= x < width, 0 <= y < height.
    std::optional<PickedColor> pickColor(const QImage& image, const QPointF& point) const override;
    // The square of side 2 x radius centred on the point, clipped to the image and widened to
    // whole pixels; nothing when no pixel of it lies inside the image.
    std::optional<MagnifierCrop> cropMagnifierImage(const QImage& image, const QPointF& point,
                                                    double radius) const override;
};

} // namespace lumadex
