// The program's definitions of the functions the render module implements: each one calls the
// module's, which is opened on the first call. Test programs link the implementations instead.
#include "render/RenderEngineLoader.h"

namespace lumadex {

int gaussianBlurMargin(double radius) {
    return renderEngine().gaussianBlurMargin(radius);
}

int gaussianBlurDownscale(double radius) {
    return renderEngine().gaussianBlurDownscale(radius);
}

QImage gaussianBlurArea(const QImage& image, const QRect& area, double radius, BlurEdge edge) {
    return renderEngine().gaussianBlurArea(image, area, radius, edge);
}

QImage gaussianBlur(const QImage& image, double radius, BlurEdge edge) {
    return renderEngine().gaussianBlur(image, radius, edge);
}

bool gaussianBlurInPlace(QImage& image, double radius, BlurEdge edge, const QRect& skipped) {
    return renderEngine().gaussianBlurInPlace(image, radius, edge, skipped);
}

std::vector<QRect> rectsAround(const QRect& area, const QRect& hole) {
    return renderEngine().rectsAround(area, hole);
}

int reducedBlurFactor(double radius) {
    return renderEngine().reducedBlurFactor(radius);
}

QImage pixellateArea(const QImage& image, const QRect& area, double cellSize, QPointF gridOrigin) {
    return renderEngine().pixellateArea(image, area, cellSize, gridOrigin);
}

void drawShadow(QPainter& painter, const QImage& shape, const QRectF& target,
                const DropShadow& shadow, ShadowUnderShape under) {
    renderEngine().drawShadow(painter, shape, target, shadow, under);
}

void drawRoundedRectShadow(QPainter& painter, const QRectF& rect, double radius,
                           const DropShadow& shadow, ShadowUnderShape under) {
    renderEngine().drawRoundedRectShadow(painter, rect, radius, shadow, under);
}

AIEnhancementResult AIEnhancementService::enhance(const Picture& image, AIEnhancementMode mode,
                                                  double intensity) {
    return renderEngine().enhance(image, mode, intensity);
}

std::expected<QByteArray, ExportError> encodeWebP(const QImage& image) {
    return renderEngine().encodeWebP(image);
}

void unpremultiplyRgba(uchar* rgba, qsizetype pixelCount) {
    renderEngine().unpremultiplyRgba(rgba, pixelCount);
}

void registerHeifImageFormat() {
    renderEngine().registerHeifImageFormat();
}

} // namespace lumadex
