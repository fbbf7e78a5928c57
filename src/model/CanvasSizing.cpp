#include "model/CanvasSizing.h"

#include <cmath>

namespace lumadex {

QSizeF canvasSizeFor(QSizeF imageSize, const AspectRatio& aspectRatio) {
    const std::optional<double>& ratio = aspectRatio.ratio;
    const double w = imageSize.width();
    const double h = imageSize.height();
    if (!ratio || !std::isfinite(*ratio) || *ratio <= 0 || !(w > 0) || !(h > 0)) {
        return imageSize;
    }
    return w / h > *ratio ? QSizeF(w, w / *ratio) : QSizeF(h * *ratio, h);
}

} // namespace lumadex
