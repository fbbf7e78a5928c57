#include "editor/frames-themes/PresetThemes.h"

#include "model/BackdropMakers.h"
#include "model/GradientPreset.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumadex::themes {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ThemePreviewPanel", text);
}

BackdropSettings withEffects(BackdropSettings backdrop, double blur, double noise,
                             double saturation) {
    backdrop.effects = BackdropEffects{blur, noise, saturation};
    return backdrop;
}

BackdropSettings withPattern(BackdropSettings backdrop, PatternType type, double intensity,
                             double thickness, CodableColor color) {
    backdrop.pattern = PatternSettings{type, intensity, thickness, color};
    return backdrop;
}

MockupSettings card(double radius, ShadowIntensity intensity, LightSource light) {
    return MockupSettings{radius, true, intensity, light};
}

PresetTheme preset(const char* id, const char* name, BackdropSettings backdrop,
                   MockupSettings mockup, FrameStyle frame) {
    return {QString::fromLatin1(id), QString::fromLatin1(name), std::move(backdrop), mockup, frame};
}

QString patternName(PatternType type) {
    switch (type) {
    case PatternType::none:
        return tr("None");
    case PatternType::circles:
        return tr("Circles");
    case PatternType::waves:
        return tr("Waves");
    case PatternType::dots:
        return tr("Dots");
    case PatternType::rays:
        return tr("Rays");
    case PatternType::grid:
        return tr("Grid");
    case PatternType::stripes:
        return tr("Stripes");
    case PatternType::noise:
        return tr("Noise");
    }
    return {};
}

QString backdropLine(const BackdropSettings& backdrop) {
    switch (backdrop.type) {
    case BackdropType::none:
        return tr("No background");
    case BackdropType::solid:
        return tr("Solid color background");
    case BackdropType::image:
        return tr("Image background");
    case BackdropType::gradient:
        if (backdrop.gradientPreset) {
            if (const GradientPreset* found = GradientPreset::preset(*backdrop.gradientPreset)) {
                return tr("%1 gradient").arg(tr(found->name.toUtf8().constData()));
            }
        }
        return tr("Gradient background");
    }
    return {};
}

QString frameLine(FrameStyle style) {
    switch (style) {
    case FrameStyle::none:
        return {};
    case FrameStyle::macOS:
        return tr("macOS window frame");
    case FrameStyle::safari:
        return tr("Safari browser frame");
    case FrameStyle::arc:
        return tr("Arc browser frame");
    case FrameStyle::windows:
        return tr("Windows window frame");
    case FrameStyle::stack:
        return tr("Stack frame");
    case FrameStyle::stack2:
        return tr("Stack 2 frame");
    }
    return {};
}

} // namespace

const std::vector<PresetTheme>& presetThemes() {
    using enum ShadowIntensity;
    using enum LightSource;
    static const std::vector<PresetTheme> presets{
        preset("clean", "Clean", solidBackdrop({1, 1, 1, 1}), card(8, low, topLeft),
               FrameStyle::none),
        preset("dark", "Dark", solidBackdrop({0.1, 0.1, 0.15, 1}), card(12, medium, topLeft),
               FrameStyle::macOS),
        preset("sunset", "Sunset", gradientBackdrop("sunset"), card(16, high, top),
               FrameStyle::none),
        preset("ocean", "Ocean", gradientBackdrop("ocean"), card(12, medium, topLeft),
               FrameStyle::safari),
        preset("lavender", "Lavender", gradientBackdrop("lavender"), card(12, medium, topLeft),
               FrameStyle::none),
        preset("neon", "Neon", gradientBackdrop("neon"), card(16, high, center), FrameStyle::arc),
        preset("forest", "Forest", gradientBackdrop("forest"), card(8, medium, topLeft),
               FrameStyle::none),
        preset("midnight", "Midnight", gradientBackdrop("midnight"), card(12, high, top),
               FrameStyle::macOS),
        preset("dreamy", "Dreamy", withEffects(gradientBackdrop("sky"), 3, 5, 90),
               card(20, low, top), FrameStyle::none),
        preset("vintage", "Vintage", withEffects(solidBackdrop({0.95, 0.92, 0.88, 1}), 0, 15, 70),
               card(4, low, topLeft), FrameStyle::none),
        preset("dotted", "Dotted",
               withPattern(solidBackdrop({0.95, 0.95, 0.97, 1}), PatternType::dots, 0.3, 0.5,
                           {0.7, 0.7, 0.75, 0.5}),
               card(12, medium, topLeft), FrameStyle::none),
        preset("grid", "Grid",
               withPattern(solidBackdrop({0.98, 0.98, 1, 1}), PatternType::grid, 0.2, 0.3,
                           {0.8, 0.8, 0.85, 0.4}),
               card(8, low, topLeft), FrameStyle::none),
    };
    return presets;
}

QString themeDescription(const PresetTheme& preset) {
    QStringList lines{preset.name, backdropLine(preset.backdrop)};
    if (const QString frame = frameLine(preset.frameStyle); !frame.isEmpty()) {
        lines.append(frame);
    }
    if (preset.backdrop.effects.blur > 0) {
        lines.append(tr("Blur effect"));
    }
    if (preset.backdrop.effects.noise > 0) {
        lines.append(tr("Noise texture"));
    }
    if (preset.backdrop.pattern) {
        lines.append(tr("%1 pattern").arg(patternName(preset.backdrop.pattern->type)));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace lumadex::themes
