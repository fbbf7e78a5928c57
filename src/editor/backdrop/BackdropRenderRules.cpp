#include "editor/backdrop/BackdropRenderRules.h"

#include "model/geometry.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumadex {

bool BackdropRenderContent::operator==(const BackdropRenderContent& other) const {
    return layer == other.layer && geometry::sameValue(logicalCanvasSize, other.logicalCanvasSize);
}

bool BackdropRenderKey::operator==(const BackdropRenderKey& other) const {
    return content == other.content && pixels == other.pixels &&
           devicePixelRatio == other.devicePixelRatio;
}

double BackdropRenderKey::renderScale() const {
    return backdroprender::renderScale(pixels, content.logicalCanvasSize);
}

namespace backdroprender {

double backingScale(double devicePixelRatio) {
    return devicePixelRatio > 1 ? devicePixelRatio : 1.0;
}

QSize pixelSize(QSizeF size, double devicePixelRatio) {
    // Clamped in double before the conversion: a NaN or a huge side must not overflow int.
    const auto side = [devicePixelRatio](double length) {
        const double pixels = std::ceil(length * devicePixelRatio);
        return pixels >= 1 ? static_cast<int>(std::min(pixels, 1e9)) : 1;
    };
    return QSize(side(size.width()), side(size.height()));
}

double renderScale(QSize pixels, QSizeF logicalCanvasSize) {
    const double scale = std::min(pixels.width() / std::max(logicalCanvasSize.width(), 1.0),
                                  pixels.height() / std::max(logicalCanvasSize.height(), 1.0));
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    return scale >= smallest ? scale : smallest;
}

std::optional<QImage> render(const BackdropRenderKey& key, QThreadPool& queue) {
    if (!key.content.layer) {
        return std::nullopt;
    }
    if (const auto* overlay = std::get_if<OverlaySettings>(&*key.content.layer)) {
        return backdrop::renderOverlay(overlay->type, QSizeF(key.pixels), overlay->opacity);
    }
    const BackdropSettings& settings = std::get<BackdropSettings>(*key.content.layer);
    const double scale = key.renderScale();
    const std::optional<QImage> base =
        backdrop::renderBackdrop(settings, QSizeF(key.pixels), scale, queue);
    if (!base) {
        return std::nullopt;
    }
    return backdrop::applyBackdropEffects(*base, settings.effects, scale, queue);
}

} // namespace backdroprender
} // namespace lumadex
