#pragma once

#include "model/Annotations.h"
#include "model/CanvasToImageMapping.h"
#include "model/Picture.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QThreadPool>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lumadex {

// Hides the regions of blur annotations in an image: each region is Gaussian-blurred, pixellated
// or covered with translucent black by its type and intensity. Regions of one type and strength
// share one filter pass, one mask and one blend; each pass covers only its regions' bounding area
// (plus what the filter reads around it), so the live preview stays cheap for small regions.
class BlurEffectRenderer {
public:
    // Regions with equal keys are processed together. Ordered by type (gaussian, pixelate, solid)
    // and then by bucket, which is the order the groups are applied in.
    struct RenderGroupKey {
        BlurType type = BlurType::gaussian;
        std::int64_t amountBucket = 0;
        auto operator<=>(const RenderGroupKey&) const = default;
    };
    using Groups = std::map<RenderGroupKey, std::vector<BlurAnnotation>>;

    // The one renderer of the process, created on first use.
    static BlurEffectRenderer& shared();

    BlurEffectRenderer();
    BlurEffectRenderer(const BlurEffectRenderer&) = delete;
    BlurEffectRenderer& operator=(const BlurEffectRenderer&) = delete;

    // A new picture of the input's point size with every region applied, or the input itself
    // when there is nothing usable to do (no regions, invalid canvas or mapping, empty image).
    // May be called from any thread; the pixel work runs on the renderer's serial queue, one call
    // at a time. Our images store their rows top first and both callers give canvas coordinates
    // with a top-left origin, so `flipped` (true from the live preview, false from the export)
    // needs no flip here: every region lands where its annotation is seen on the canvas.
    Picture applyBlurs(const Picture& image, const std::vector<BlurAnnotation>& blurs, bool flipped,
                       const CanvasToImageMapping& mapping);

    // The same regions applied to `image` itself (premultiplied ARGB32, of point size
    // `pointSize`), with no copy; returns false when there was nothing usable to do, and the
    // image is then untouched. Runs on the serial queue like applyBlurs.
    bool applyBlursInPlace(QImage& image, QSizeF pointSize,
                           const std::vector<BlurAnnotation>& blurs,
                           const CanvasToImageMapping& mapping);

    // A part of an image with the blur regions applied: `pixels` belong at `area` (pixel
    // coordinates of the image).
    struct Patch {
        QImage pixels;
        QRect area;
    };
    // What applyBlurs would return over the bounding rectangle of the regions it changes, made
    // from a copy of only that rectangle and what the filters read around it: the live preview
    // draws it over the picture at a cost that follows the regions, not the image. Nothing when
    // there is nothing usable to do.
    std::optional<Patch> applyBlursToPatch(const Picture& image,
                                           const std::vector<BlurAnnotation>& blurs,
                                           const CanvasToImageMapping& mapping);

    // The blurs by key, each list in input order.
    static Groups groupBlurs(const std::vector<BlurAnnotation>& blurs);
    static RenderGroupKey keyOf(const BlurAnnotation& blur);

    // A grey mask of width x height: black, with each rectangle (pixel coordinates, top-left
    // origin) filled white; fractional edges come out partly grey. Nothing for an empty size.
    static std::optional<QImage> makeMask(const std::vector<QRectF>& rects, int width, int height);

    // The effect strengths for one intensity at mean scale `scale` (mapping x pixel scale),
    // clamped to `limit` (the image diagonal). Non-finite intensities count as 1 (full strength).
    static double gaussianRadius(double intensity, double scale, double limit);
    static double pixelCellSize(double intensity, double scale, double limit);
    static double solidAlpha(double intensity);

    QThreadPool& renderQueue() { return renderQueue_; }

private:
    // One group's work: its regions and their bounding area in image pixels, the effect's
    // strength (radius, cell size or alpha) and how far beyond the area the effect reads.
    struct Pass {
        BlurType type = BlurType::gaussian;
        std::vector<QRectF> rects;
        QRect area;
        double strength = 0;
        int reach = 0;
    };
    struct Plan {
        std::vector<Pass> passes;
        QPointF gridOrigin;
    };
    static Plan planFor(QSize pixels, QSizeF pointSize, const std::vector<BlurAnnotation>& blurs,
                        const CanvasToImageMapping& mapping);
    // Applies the plan to `working`, whose pixel (0, 0) is the image's pixel `origin`.
    void run(QImage& working, QPoint origin, const Plan& plan);
    // One pass: its effect made from `source` and blended into `target`, whose pixels (0, 0) are
    // the image's pixels `sourceOrigin` and `targetOrigin`.
    static void applyPass(const QImage& source, QPoint sourceOrigin, QImage& target,
                          QPoint targetOrigin, const Pass& pass, QPointF gridOrigin);

    QThreadPool renderQueue_;
};

} // namespace lumadex
