#pragma once

#include "editor/watermark/WatermarkService.h"
#include "model/WatermarkSettings.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QUuid>
#include <memory>
#include <optional>

namespace lumadex {

// The watermark of one editor: whether it is on, the watermark being edited and the saved
// presets. Preset operations report their outcome in errorMessage or successMessage, never to
// the caller. GUI thread only; the images applyWatermark returns may be made on any thread's
// behalf since they hold their own copy of the settings.
class WatermarkViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(WatermarkSettings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QList<WatermarkPreset> presets READ presets NOTIFY presetsChanged)
    Q_PROPERTY(std::optional<QUuid> selectedPresetId READ selectedPresetId WRITE setSelectedPresetId
                   NOTIFY selectedPresetIdChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(
        std::optional<QString> successMessage READ successMessage NOTIFY successMessageChanged)

public:
    // Over a new WatermarkService on the standard user defaults.
    explicit WatermarkViewModel(QObject* parent = nullptr);
    explicit WatermarkViewModel(std::unique_ptr<WatermarkServiceProtocol> service,
                                QObject* parent = nullptr);
    ~WatermarkViewModel() override;

    bool isEnabled() const { return isEnabled_; }
    const WatermarkSettings& settings() const { return settings_; }
    const QList<WatermarkPreset>& presets() const { return presets_; }
    std::optional<QUuid> selectedPresetId() const { return selectedPresetId_; }
    std::optional<QString> errorMessage() const { return errorMessage_; }
    std::optional<QString> successMessage() const { return successMessage_; }
    WatermarkServiceProtocol& watermarkService() const { return *service_; }

    void setEnabled(bool value);
    void setSettings(WatermarkSettings value);
    void setSelectedPresetId(std::optional<QUuid> value);

    // A panel edit: stores the settings, then clears selectedPresetId (the edited watermark no
    // longer is the preset).
    void editSettings(WatermarkSettings value);
    // A picture the image intake refused: its reason becomes errorMessage.
    void reportRefusedPicture(const QString& reason);

    // The image itself while the watermark is off; otherwise the image with the watermark drawn
    // over it, at the image's own size and resolution.
    QImage applyWatermark(const QImage& image) const;
    void applyPreset(const WatermarkPreset& preset);
    void savePreset(const QString& name);
    void deletePreset(const WatermarkPreset& preset);
    void updateOpacity(double value);
    void updateScale(double value);

signals:
    void isEnabledChanged();
    void settingsChanged();
    void presetsChanged();
    void selectedPresetIdChanged();
    void errorMessageChanged();
    void successMessageChanged();

private:
    void setPresets(QList<WatermarkPreset> value);
    void setErrorMessage(QString value);
    void setSuccessMessage(QString value);

    std::unique_ptr<WatermarkServiceProtocol> service_;
    bool isEnabled_ = false;
    WatermarkSettings settings_;
    QList<WatermarkPreset> presets_;
    std::optional<QUuid> selectedPresetId_;
    std::optional<QString> errorMessage_;
    std::optional<QString> successMessage_;
};

} // namespace lumadex
