#include "editor/core/PanelSummaries.h"

#include "editor/colors/PickedColor.h"
#include "editor/core/EditorViewModel.h"
#include "model/GradientPreset.h"

#include <QCoreApplication>
#include <cmath>

namespace lumadex {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("PanelSummaries", text);
}

// Six upper-case hex digits of the opaque colour, without "#".
QString hexDigits(const CodableColor& color) {
    return PickedColor(color.red, color.green, color.blue, 1.0).hexString().mid(1);
}

// Truncated toward zero; a value that is not a number reads as 0.
long long truncated(double value) {
    return std::isfinite(value) ? static_cast<long long>(std::trunc(value)) : 0;
}

QString gradientName(const std::optional<QString>& presetId) {
    if (presetId) {
        for (const GradientPreset& preset : GradientPreset::allPresets()) {
            if (preset.id == *presetId) {
                return QCoreApplication::translate("GradientPreset", preset.name.toUtf8());
            }
        }
    }
    return tr("Gradient");
}

} // namespace

QString backdropPreviewText(const EditorViewModel& viewModel) {
    const BackdropSettings& backdrop = viewModel.backdrop();
    switch (backdrop.type) {
    case BackdropType::none:
        return tr("None");
    case BackdropType::solid:
        if (backdrop.solidColor) {
            return tr("Solid #%1").arg(hexDigits(*backdrop.solidColor));
        }
        return tr("Solid");
    case BackdropType::gradient:
        return gradientName(backdrop.gradientPreset);
    case BackdropType::image:
        return tr("Image");
    }
    return {};
}

QString mockupPreviewText(const EditorViewModel& viewModel) {
    const MockupSettings& mockup = viewModel.mockup();
    const QString shadow = mockup.shadowEnabled ? tr("Shadow") : tr("No Shadow");
    return tr("%1pt \u2022 %2").arg(truncated(mockup.cornerRadius)).arg(shadow);
}

QString colorsPreviewText(const EditorViewModel& viewModel) {
    return QStringLiteral("#") + hexDigits(viewModel.annotationVM().toolSettings().color);
}

QString watermarkPreviewText(const EditorViewModel& viewModel) {
    const WatermarkViewModel& watermark = viewModel.watermarkVM();
    if (!watermark.isEnabled()) {
        return tr("Off");
    }
    return tr("%1 \u2022 %2%")
        .arg(displayName(watermark.settings().type))
        .arg(truncated(watermark.settings().opacity * 100));
}

} // namespace lumadex
