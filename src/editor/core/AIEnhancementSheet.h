#pragma once

#include "render/AIEnhancementHost.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QWidget;

namespace lumadex {

// The editor's window-modal sheet that applies a one-step enhancement to the screenshot at an
// intensity, or brings back the screenshot as it was before the first enhancement. It does no
// image work itself: Apply calls the editor's enhance operation.
//
// One apply at a time: from the moment Apply is pressed until the editor has finished, and while
// the editor reports an enhancement running for any other reason, the sheet is busy: the Apply
// button shows progress and is disabled, and further Apply requests (button, Return, or a call)
// are refused. A request the editor refuses as already running is neither reported to the
// completion callback nor shown as a success; the sheet stays busy until that enhancement ends.
//
// The host must outlive the sheet. The completion callback is told once per finished apply, even
// when the sheet was cancelled or destroyed meanwhile.
class AIEnhancementSheet : public QDialog {
    Q_OBJECT

public:
    using Completion = std::function<void(const EnhanceImageResult&)>;

    AIEnhancementSheet(AIEnhancementHost* host, Completion onCompletion, QWidget* parent = nullptr);

    AIEnhancementMode mode() const { return mode_; }
    void setMode(AIEnhancementMode mode);
    double intensity() const { return intensity_; }
    void setIntensity(double intensity);
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // True while an apply of this sheet is under way or the editor is enhancing.
    bool isBusy() const;

    // The intensity readout: the whole percentage, cut toward zero ("28%" for 0.29).
    static QString intensityText(double intensity);

    // The modes the picker offers, in order; upscaling is not among them.
    static constexpr std::array<AIEnhancementMode, 4> offeredModes{
        AIEnhancementMode::automatic, AIEnhancementMode::sharpen, AIEnhancementMode::denoise,
        AIEnhancementMode::enhanceColors};

public slots:
    void apply();
    void restoreOriginal();

private:
    void buildLayout();
    void refresh();
    void startApply(AIEnhancementMode pressedMode, double pressedIntensity);
    void finishApply(const EnhanceImageResult& result);

    AIEnhancementHost* host_;
    Completion onCompletion_;
    AIEnhancementMode mode_ = AIEnhancementMode::automatic;
    double intensity_ = 0.7;
    std::optional<QString> errorMessage_;
    bool applying_ = false;

    QComboBox* modePicker_ = nullptr;
    QSlider* intensitySlider_ = nullptr;
    QLabel* intensityValue_ = nullptr;
    QWidget* errorLine_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QProgressBar* applyProgress_ = nullptr;
};

} // namespace lumadex
