#pragma once

#include "model/AppSettings.h"
#include "settings/SettingsSection.h"

#include <QDateTime>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSlider;

namespace lumadex {

class SettingsViewModel;

// The JPEG quality as the pane shows it: the hundredfold truncated toward zero (0.855 reads
// 85). A stored value that is not a finite number reads 0; a huge one is held at the range of
// the integer.
long long qualityPercent(double quality);

// The Screenshots pane: the capture switches, the scrolling-capture mode, the export format
// with the JPEG quality (only while JPEG is chosen), the file-name template with its
// placeholders and live preview, and the saved themes with their delete buttons.
class ScreenshotSettingsView : public SettingsPage {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit ScreenshotSettingsView(SettingsViewModel& viewModel, Clock now = {},
                                    QWidget* parent = nullptr);

private:
    QWidget* captureSection();
    QWidget* exportSection();
    QWidget* namingSection();
    QWidget* themeSection();
    void showSettings();
    void showThemes();

    SettingsViewModel& viewModel_;
    Clock now_;
    std::vector<std::pair<SettingsToggleRow*, bool AppSettings::*>> toggles_;
    QButtonGroup* scrollingMode_ = nullptr;
    QButtonGroup* format_ = nullptr;
    QWidget* qualityRow_ = nullptr;
    QSlider* quality_ = nullptr;
    QLabel* qualityText_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QLabel* preview_ = nullptr;
    SettingsSection* themes_ = nullptr;
};

} // namespace lumadex
