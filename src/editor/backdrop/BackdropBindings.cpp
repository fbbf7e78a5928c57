#include "editor/backdrop/BackdropBindings.h"

namespace lumadex {

double limitedTo(double value, double upper) {
    const double bounded = value < upper ? value : upper;
    return bounded >= 0 ? bounded : 0;
}

OverlaySettings limited(OverlaySettings overlay) {
    overlay.opacity = limitedTo(overlay.opacity, 100);
    return overlay;
}

BackdropEffects limited(BackdropEffects effects) {
    effects.blur = limitedTo(effects.blur, 10);
    effects.noise = limitedTo(effects.noise, 100);
    effects.saturation = limitedTo(effects.saturation, 200);
    return effects;
}

PatternSettings limited(PatternSettings pattern) {
    pattern.intensity = limitedTo(pattern.intensity, 1);
    pattern.thickness = limitedTo(pattern.thickness, 1);
    return pattern;
}

ImageBackdropSettings limited(ImageBackdropSettings settings) {
    settings.blur = limitedTo(settings.blur, 10);
    settings.opacity = limitedTo(settings.opacity, 100);
    return settings;
}

Binding<BackdropType> BackdropBindings::type() const {
    return {[this] { return host_.backdrop().type; },
            [this](const BackdropType& type) { change([&](auto& b) { b.type = type; }); },
            snapshot()};
}

Binding<double> BackdropBindings::padding() const {
    return {[this] { return host_.backdrop().padding; },
            [this](const double& v) { change([&](auto& b) { b.padding = limitedTo(v, 100); }); },
            snapshot()};
}

Binding<double> BackdropBindings::opacity() const {
    return {[this] { return host_.backdrop().opacity; },
            [this](const double& v) { change([&](auto& b) { b.opacity = limitedTo(v, 1); }); },
            snapshot()};
}

Binding<CodableColor> BackdropBindings::solidColor() const {
    return {[this] { return host_.backdrop().solidColor.value_or(systemGray); },
            [this](const CodableColor& c) { change([&](auto& b) { b.solidColor = c; }); },
            snapshot()};
}

Binding<OverlaySettings> BackdropBindings::overlay() const {
    return {[this] { return host_.backdrop().overlay.value_or(OverlaySettings{}); },
            [this](const OverlaySettings& o) { change([&](auto& b) { b.overlay = limited(o); }); },
            snapshot()};
}

Binding<BackdropEffects> BackdropBindings::effects() const {
    return {[this] { return host_.backdrop().effects; },
            [this](const BackdropEffects& e) { change([&](auto& b) { b.effects = limited(e); }); },
            snapshot()};
}

Binding<PatternSettings> BackdropBindings::pattern() const {
    auto current = [this] { return host_.backdrop().pattern.value_or(PatternSettings{}); };
    return {current,
            [this](const PatternSettings& p) { change([&](auto& b) { b.pattern = limited(p); }); },
            [this, current] { host_.updatePattern(current()); }};
}

Binding<ImageBackdropSettings> BackdropBindings::imageSettings() const {
    auto current = [this] {
        return host_.backdrop().imageSettings.value_or(ImageBackdropSettings{});
    };
    return {current,
            [this](const ImageBackdropSettings& s) {
                change([&](auto& b) {
                    b.imageSettings = limited(s);
                    if (s.imageData) {
                        b.type = BackdropType::image;
                    }
                });
            },
            [this, current] { host_.updateImageBackdropSettings(current()); }};
}

void BackdropBindings::selectGradient(const QString& presetId) const {
    change([&](auto& b) {
        b.gradientPreset = presetId;
        b.customGradientColors.reset();
    });
    host_.saveState();
}

void BackdropBindings::applyEffectPreset(const EffectPreset& preset) const {
    effects().apply(BackdropEffects{preset.blur, preset.noise, preset.saturation});
}

void BackdropBindings::pictureAccepted(const QByteArray& bytes,
                                       const std::optional<QString>& path) const {
    if (path) {
        change([&](auto& b) {
            ImageBackdropSettings settings = b.imageSettings.value_or(ImageBackdropSettings{});
            settings.imagePath = path;
            b.imageSettings = settings;
        });
    }
    host_.setBackdropImage(bytes);
}

} // namespace lumadex
