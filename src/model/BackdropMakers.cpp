#include "model/BackdropMakers.h"

namespace lumadex {

BackdropSettings solidBackdrop(CodableColor color) {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::solid;
    backdrop.solidColor = color;
    return backdrop;
}

BackdropSettings gradientBackdrop(const char* presetId) {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::gradient;
    backdrop.solidColor.reset();
    backdrop.gradientPreset = QString::fromUtf8(presetId);
    return backdrop;
}

} // namespace lumadex
