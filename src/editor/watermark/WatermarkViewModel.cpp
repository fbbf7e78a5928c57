#include "editor/watermark/WatermarkViewModel.h"

#include "platform/UserDefaults.h"

#include <algorithm>

namespace lumadex {
namespace {

// Names are equal as text, letter case included; canonically equivalent sequences are equal.
bool sameName(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

WatermarkViewModel::WatermarkViewModel(QObject* parent)
    : WatermarkViewModel(std::make_unique<WatermarkService>(UserDefaults::standard()), parent) {}

WatermarkViewModel::WatermarkViewModel(std::unique_ptr<WatermarkServiceProtocol> service,
                                       QObject* parent)
    : QObject(parent), service_(std::move(service)), presets_(service_->loadPresets()) {}

WatermarkViewModel::~WatermarkViewModel() = default;

void WatermarkViewModel::setEnabled(bool value) {
    isEnabled_ = value;
    emit isEnabledChanged();
}

void WatermarkViewModel::setSettings(WatermarkSettings value) {
    settings_ = std::move(value);
    emit settingsChanged();
}

void WatermarkViewModel::setSelectedPresetId(std::optional<QUuid> value) {
    selectedPresetId_ = value;
    emit selectedPresetIdChanged();
}

void WatermarkViewModel::editSettings(WatermarkSettings value) {
    setSettings(std::move(value));
    setSelectedPresetId(std::nullopt);
}

void WatermarkViewModel::reportRefusedPicture(const QString& reason) {
    setErrorMessage(reason);
}

void WatermarkViewModel::setPresets(QList<WatermarkPreset> value) {
    presets_ = std::move(value);
    emit presetsChanged();
}

void WatermarkViewModel::setErrorMessage(QString value) {
    errorMessage_ = std::move(value);
    emit errorMessageChanged();
}

void WatermarkViewModel::setSuccessMessage(QString value) {
    successMessage_ = std::move(value);
    emit successMessageChanged();
}

QImage WatermarkViewModel::applyWatermark(const QImage& image) const {
    if (!isEnabled_) {
        return image;
    }
    return service_->applyWatermark(image, settings_).toImage();
}

void WatermarkViewModel::applyPreset(const WatermarkPreset& preset) {
    setSettings(preset.settings);
    setSelectedPresetId(preset.id);
    setEnabled(true);
}

void WatermarkViewModel::savePreset(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        setErrorMessage(tr("Preset name cannot be empty"));
        return;
    }
    const WatermarkPreset preset{QUuid::createUuid(), trimmed, settings_, Date::now()};
    QList<WatermarkPreset> stored = service_->loadPresets();
    if (std::ranges::any_of(stored, [&](const auto& p) { return sameName(p.name, trimmed); })) {
        setErrorMessage(WatermarkError::duplicateName(trimmed).message());
        return;
    }
    stored.append(preset);
    if (const auto saved = service_->savePresets(stored); !saved) {
        setErrorMessage(saved.error().message());
        return;
    }
    setPresets(service_->loadPresets());
    setSelectedPresetId(preset.id);
    setSuccessMessage(tr("Preset '%1' saved").arg(trimmed));
}

void WatermarkViewModel::deletePreset(const WatermarkPreset& preset) {
    // A copy: the preset may be an element of presets_, which the reload below replaces.
    const QUuid id = preset.id;
    if (const auto deleted = service_->deletePreset(id); !deleted) {
        const WatermarkError& error = deleted.error();
        setErrorMessage(error.kind == WatermarkError::Kind::saveFailed
                            ? tr("Failed to delete preset: %1").arg(error.detail)
                            : error.message());
        return;
    }
    setPresets(service_->loadPresets());
    if (selectedPresetId_ == id) {
        setSelectedPresetId(std::nullopt);
    }
    setSuccessMessage(tr("Preset deleted"));
}

void WatermarkViewModel::updateOpacity(double value) {
    settings_.opacity = std::max(0.0, std::min(value, 1.0));
    emit settingsChanged();
    setSelectedPresetId(std::nullopt);
}

void WatermarkViewModel::updateScale(double value) {
    settings_.scale = std::max(0.1, std::min(value, 0.5));
    emit settingsChanged();
    setSelectedPresetId(std::nullopt);
}

} // namespace lumadex
