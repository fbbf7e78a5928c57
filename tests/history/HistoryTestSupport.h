#pragma once

#include "model/AppSettingsServiceProtocol.h"
#include "model/HistoryEditState.h"

#include <QColor>
#include <QImage>

namespace lumadex::test {

// Settings with a retention limit the test changes.
class RetentionSettings final : public AppSettingsServiceProtocol {
public:
    explicit RetentionSettings(int limit) { settings.historyRetentionLimit = limit; }
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings& changed) override { settings = changed; }
    AppSettings settings;
};

inline QImage filledImage(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

inline HistoryEditState editWithScale(double frameScale) {
    HistoryEditState edit;
    edit.frameScale = frameScale;
    return edit;
}

} // namespace lumadex::test
