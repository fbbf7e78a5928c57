#pragma once

// The interface between the program and the render module (liblumadex-render.so): the code that
// needs OpenCV, libwebp or libheif (blurs and pixellation, shadows, enhancement, WebP encoding,
// the HEIC reader). The tray program opens the module on first use, so those libraries are not
// mapped while it sits idle; everything else links the code directly.

#include "render/AIEnhancementService.h"
#include "render/DropShadow.h"
#include "render/HeifImageFormat.h"
#include "render/ImageEncoding.h"
#include "render/ImageFilters.h"

#include <cstddef>

namespace lumadex {

// The module's implementations, each with the type of the function of the same name declared in
// the headers above: the program's definitions of those functions call through this table.
struct RenderEngineFunctions {
    // Set by the module to the size it was built with: a module of another build is refused.
    std::size_t size = sizeof(RenderEngineFunctions);

    decltype(&lumadex::gaussianBlurMargin) gaussianBlurMargin = nullptr;
    decltype(&lumadex::gaussianBlurDownscale) gaussianBlurDownscale = nullptr;
    decltype(&lumadex::gaussianBlurArea) gaussianBlurArea = nullptr;
    decltype(&lumadex::gaussianBlur) gaussianBlur = nullptr;
    decltype(&lumadex::gaussianBlurInPlace) gaussianBlurInPlace = nullptr;
    decltype(&lumadex::rectsAround) rectsAround = nullptr;
    decltype(&lumadex::reducedBlurFactor) reducedBlurFactor = nullptr;
    decltype(&lumadex::pixellateArea) pixellateArea = nullptr;

    decltype(&lumadex::drawShadow) drawShadow = nullptr;
    decltype(&lumadex::drawRoundedRectShadow) drawRoundedRectShadow = nullptr;

    decltype(&AIEnhancementService::enhance) enhance = nullptr;

    decltype(&lumadex::encodeWebP) encodeWebP = nullptr;
    decltype(&lumadex::unpremultiplyRgba) unpremultiplyRgba = nullptr;

    decltype(&lumadex::registerHeifImageFormat) registerHeifImageFormat = nullptr;
};

// The module's one exported function: its table, which lives as long as the process.
using RenderEngineFactory = const RenderEngineFunctions* (*)();
inline constexpr const char* renderEngineFactorySymbol = "lumadexRenderEngineFunctions";

// The module's file, in the program's library folder (lib/lumadex beside its bin folder).
inline constexpr const char* renderEngineModuleFileName = "liblumadex-render.so";

} // namespace lumadex
