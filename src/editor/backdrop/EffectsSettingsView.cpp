#include "editor/backdrop/EffectsSettingsView.h"

#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/PreviewSketches.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SwatchGrid.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <cmath>

namespace lumadex {

const std::array<EffectPreset, 12>& EffectsSettingsView::presets() {
    static const std::array<EffectPreset, 12> list{{
        {QStringLiteral("none"), QStringLiteral("None"), 0, 0, 100},
        {QStringLiteral("soft"), QStringLiteral("Soft"), 2, 5, 100},
        {QStringLiteral("dreamy"), QStringLiteral("Dreamy"), 5, 10, 80},
        {QStringLiteral("vintage"), QStringLiteral("Vintage"), 1, 20, 70},
        {QStringLiteral("vivid"), QStringLiteral("Vivid"), 0, 0, 150},
        {QStringLiteral("muted"), QStringLiteral("Muted"), 0, 5, 50},
        {QStringLiteral("film"), QStringLiteral("Film"), 0.5, 15, 90},
        {QStringLiteral("hazy"), QStringLiteral("Hazy"), 3, 8, 85},
        {QStringLiteral("sharp"), QStringLiteral("Sharp"), 0, 0, 120},
        {QStringLiteral("grainy"), QStringLiteral("Grainy"), 0, 30, 100},
        {QStringLiteral("foggy"), QStringLiteral("Foggy"), 6, 5, 60},
        {QStringLiteral("saturated"), QStringLiteral("Saturated"), 0, 0, 180},
    }};
    return list;
}

bool EffectsSettingsView::presetMatches(const EffectPreset& preset,
                                        const BackdropEffects& effects) {
    return std::fabs(effects.blur - preset.blur) < 0.01 &&
           std::fabs(effects.noise - preset.noise) < 0.01 &&
           std::fabs(effects.saturation - preset.saturation) < 0.01;
}

EffectsSettingsView::EffectsSettingsView(Binding<BackdropEffects> effects,
                                         std::function<void(const EffectPreset&)> onPresetSelected,
                                         QWidget* parent)
    : QWidget(parent), effects_(std::move(effects)) {
    setObjectName(QStringLiteral("backdrop.effects"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const QString percent = QStringLiteral("%");
    sliders_ = {
        new EnhancedSlider(fieldBinding(effects_, &BackdropEffects::blur), QStringLiteral("Blur"),
                           {0, 10, 0, 0.5, QStringLiteral("px"), 1}),
        new EnhancedSlider(fieldBinding(effects_, &BackdropEffects::noise), QStringLiteral("Noise"),
                           {0, 100, 0, 1, percent, 0}),
        new EnhancedSlider(fieldBinding(effects_, &BackdropEffects::saturation),
                           QStringLiteral("Saturation"), {0, 200, 100, 1, percent, 0}),
    };
    auto* sliderGroup = new QVBoxLayout;
    sliderGroup->setSpacing(12);
    for (EnhancedSlider* slider : sliders_) {
        sliderGroup->addWidget(slider);
    }
    column->addLayout(sliderGroup);
    column->addWidget(horizontalDivider());
    column->addWidget(captionLabel(tr("Presets")));
    auto* grid = new SwatchGrid(10, 4);
    for (std::size_t i = 0; i < presets().size(); ++i) {
        const EffectPreset& preset = presets()[i];
        PreviewTileButton::Look look;
        look.previewHeight = 48;
        look.previewWidth = 48;
        look.faintOutline = true;
        const QString name =
            QCoreApplication::translate("EffectPreset", preset.name.toUtf8().constData());
        auto* button = new PreviewTileButton(
            [preset](QPainter& painter, const QRectF& area) {
                paintEffectPresetThumbnail(painter, preset, area);
            },
            name, look);
        button->setToolTip(name);
        button->setObjectName(QStringLiteral("backdrop.effectPreset.") + preset.id);
        connect(button, &QAbstractButton::clicked, this,
                [onPresetSelected, preset] { onPresetSelected(preset); });
        grid->addItem(button);
        buttons_[i] = button;
    }
    column->addWidget(grid);
    refresh();
}

void EffectsSettingsView::refresh() {
    const BackdropEffects effects = effects_.get();
    for (EnhancedSlider* slider : sliders_) {
        slider->refresh();
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(presetMatches(presets()[i], effects));
    }
}

} // namespace lumadex
