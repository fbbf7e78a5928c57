#pragma once

#include "model/WatermarkSettings.h"

#include <QImage>
#include <QObject>

namespace lumadex {

// The watermark of one editor: whether it is on and how it looks. The watermark subsystem adds
// its presets and its drawing; until then the image is handed back as it is. GUI thread only.
class WatermarkViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(WatermarkSettings settings READ settings WRITE setSettings NOTIFY settingsChanged)

public:
    using QObject::QObject;

    bool isEnabled() const { return isEnabled_; }
    const WatermarkSettings& settings() const { return settings_; }
    void setEnabled(bool value);
    void setSettings(WatermarkSettings value);

    // The image unchanged while the watermark is off.
    QImage applyWatermark(const QImage& image) const;

signals:
    void isEnabledChanged();
    void settingsChanged();

private:
    bool isEnabled_ = false;
    WatermarkSettings settings_;
};

} // namespace lumadex
