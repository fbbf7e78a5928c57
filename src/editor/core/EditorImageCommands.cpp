#include "editor/core/EditorImageCommands.h"

#include "editor/core/EditorEdit.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

double clampedOrZero(double value, double low, double high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

double shorterSide(QSizeF size) {
    return std::max(std::min(size.width(), size.height()), 1.0);
}

} // namespace

double EditorImageCommands::beautifyPadding(QSizeF screenshotSize) {
    return std::clamp(shorterSide(screenshotSize) * 0.06, 24.0, 64.0);
}

double EditorImageCommands::beautifyCornerRadius(QSizeF screenshotSize) {
    return std::clamp(shorterSide(screenshotSize) * 0.015, 8.0, 20.0);
}

void EditorImageCommands::autoBeautify() {
    const QImage& screenshot = edit_.screenshot.get();
    if (screenshot.isNull()) {
        return;
    }
    const QSizeF size = screenshot.deviceIndependentSize();
    const std::vector<CodableColor> dominant = colorMatch_.extractDominantColors(screenshot, 1);
    const CodableColor base = dominant.empty() ? AutoColorMatchService::systemGray : dominant[0];
    // The pattern, overlay, picture and portrait settings stay: a pattern shows over the colour.
    edit_.backdrop.change([&](BackdropSettings& backdrop) {
        backdrop.type = BackdropType::solid;
        backdrop.solidColor = AutoColorMatchService::softenColor(base);
        backdrop.gradientPreset.reset();
        backdrop.customGradientColors.reset();
        backdrop.opacity = 1.0;
        backdrop.padding = beautifyPadding(size);
        backdrop.effects = BackdropEffects{};
    });
    edit_.mockup.change([&](MockupSettings& mockup) {
        mockup.cornerRadius = beautifyCornerRadius(size);
        mockup.shadowEnabled = true;
        mockup.shadowIntensity = ShadowIntensity::medium;
        mockup.lightSource = LightSource::topLeft;
    });
    edit_.frameStyle.set(FrameStyle::none);
    edit_.currentTheme.set(std::nullopt);
    edit_.currentPresetThemeId.set(std::nullopt);
    saveState_();
}

void EditorImageCommands::updatePattern(const PatternSettings& pattern) {
    PatternSettings stored = pattern;
    stored.intensity = clampedOrZero(pattern.intensity, 0, 1);
    stored.thickness = clampedOrZero(pattern.thickness, 0, 1);
    edit_.backdrop.change([&](BackdropSettings& backdrop) { backdrop.pattern = stored; });
    saveState_();
}

void EditorImageCommands::setBackdropImage(const QByteArray& data) {
    edit_.backdrop.change([&](BackdropSettings& backdrop) {
        if (!backdrop.imageSettings) {
            backdrop.imageSettings =
                ImageBackdropSettings{std::nullopt, std::nullopt, 0, 100, ImageScaleFit::fill};
        }
        backdrop.imageSettings->imageData = data;
        backdrop.type = BackdropType::image;
    });
    saveState_();
}

void EditorImageCommands::updateImageBackdropSettings(const ImageBackdropSettings& settings) {
    ImageBackdropSettings stored = settings;
    stored.blur = clampedOrZero(settings.blur, 0, 10);
    stored.opacity = clampedOrZero(settings.opacity, 0, 100);
    edit_.backdrop.change([&](BackdropSettings& backdrop) {
        backdrop.imageSettings = stored;
        if (stored.imageData) {
            backdrop.type = BackdropType::image;
        }
    });
    saveState_();
}

} // namespace lumadex
