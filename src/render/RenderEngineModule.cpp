// The render module's entry point: the table of the functions it implements. Every other symbol
// of the module stays local, so none of its code stands in for the program's, or the reverse.
#include "render/RenderEngineFunctions.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT const lumadex::RenderEngineFunctions* lumadexRenderEngineFunctions() {
    // The signature the program calls through.
    static_assert(
        std::is_same_v<decltype(&lumadexRenderEngineFunctions), lumadex::RenderEngineFactory>);
    using namespace lumadex;
    static const RenderEngineFunctions functions{
        .gaussianBlurMargin = &gaussianBlurMargin,
        .gaussianBlurDownscale = &gaussianBlurDownscale,
        .gaussianBlurArea = &gaussianBlurArea,
        .gaussianBlur = &gaussianBlur,
        .gaussianBlurInPlace = &gaussianBlurInPlace,
        .rectsAround = &rectsAround,
        .reducedBlurFactor = &reducedBlurFactor,
        .pixellateArea = &pixellateArea,
        .drawShadow = &drawShadow,
        .drawRoundedRectShadow = &drawRoundedRectShadow,
        .enhance = &AIEnhancementService::enhance,
        .encodeWebP = &encodeWebP,
        .unpremultiplyRgba = &unpremultiplyRgba,
        .registerHeifImageFormat = &registerHeifImageFormat,
    };
    return &functions;
}
