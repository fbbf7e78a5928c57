#pragma once

#include "model/BackdropSettings.h"
#include "render/NoiseSamples.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QThreadPool>
#include <optional>
#include <vector>

namespace lumadex {

// The finishing work on a rendered backdrop: blur, saturation and film grain, and the light
// overlays. `scale` is output pixels per editor-canvas point. Functions returning an optional
// give nothing only when a bitmap cannot be made; the composite render then fails.
namespace backdrop {

// Blur 0 to 10 (Gaussian radius blur x scale, edges repeated outward), saturation 0 to 200
// (100 unchanged), noise 0 to 100. All neutral: the input itself, not a copy. The filter work
// runs synchronously on `queue`, which must not be the calling thread's own queue.
std::optional<QImage> applyBackdropEffects(const QImage& image, const BackdropEffects& effects,
                                           double scale, QThreadPool& queue);

// Whether the effects change anything (blur or grain above 0, saturation other than 100).
bool effectsAreActive(const BackdropEffects& effects);

// The same effects applied to the image itself (no copy); false only when the blur's working
// memory cannot be had. Pixels inside `skipped` (pixel coordinates) may be left as they were:
// the composite passes the area its card then covers opaque.
bool applyBackdropEffectsInPlace(QImage& image, const BackdropEffects& effects, double scale,
                                 QThreadPool& queue, const QRect& skipped = QRect());

// Colour saturation by `factor` (0 grey, 1 unchanged, 2 doubled), Rec. 709 luma kept, outside
// `skipped`.
void applySaturation(QImage& image, double factor, const QRect& skipped = QRect());

// The image redrawn with grain of `amount` (0 to 1): dotCount at 50 square points per dot.
std::optional<QImage> applyNoise(const QImage& image, double amount, double scale);

// The image redrawn with one square dot of side `scale` per sample, white or black, alpha
// (0.1 + 0.4 x alphaUnit) x amount.
std::optional<QImage> drawNoiseGrain(const QImage& image, const std::vector<noise::Sample>& samples,
                                     double scale, double amount);

// Paints the grain of drawNoiseGrain onto the image itself; dots wholly inside `skipped` are
// left out.
void paintNoiseGrain(QImage& image, const std::vector<noise::Sample>& samples, double scale,
                     double amount, const QRect& skipped = QRect());

// Paints the overlay of `type` at `opacity` percent over `rect` of the image, source-over.
void drawOverlay(QImage& image, OverlayType type, double opacity, const QRectF& rect);

// A new transparent bitmap of `size` with the overlay painted over all of it.
std::optional<QImage> renderOverlay(OverlayType type, QSizeF size, double opacity);

// The overlay laid over the framed screenshot: a null image when the backdrop has none, of type
// none or placed under the screenshot; nothing when its bitmap cannot be made.
std::optional<QImage> overlayImage(const BackdropSettings& settings, QSizeF size);

} // namespace backdrop
} // namespace lumadex
