#pragma once

#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorPickerService.h"
#include "editor/colors/PickedColor.h"

#include <QObject>
#include <QPointF>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

// The eyedropper's state in one editor: whether colour picking is on, the pointer's image point
// and the colour under it (written by the eyedropper overlay), the colour last committed by a
// click, the format colours are shown and copied in, the short "Copied!" feedback and the
// colours picked before. The editor installs the three callbacks. The colour history is the
// history service's list, refreshed at construction and after each commit; without a service it
// stays empty and the preferred format is neither read nor stored. Every assignment publishes.
// GUI thread only.
class ColorPickerViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isColorPickingMode READ isColorPickingMode WRITE setColorPickingMode NOTIFY
                   isColorPickingModeChanged)
    Q_PROPERTY(std::vector<PickedColor> colorHistory READ colorHistory WRITE setColorHistory NOTIFY
                   colorHistoryChanged)

public:
    // Where the preferred format is kept: "HEX", "RGB" or "HSL".
    static constexpr const char* preferredFormatKey = "com.lumadex.preferredColorFormat";
    static constexpr double defaultMagnification = 5;
    static constexpr std::chrono::milliseconds copiedFeedbackDuration{1500};

    explicit ColorPickerViewModel(QObject* parent = nullptr);
    explicit ColorPickerViewModel(std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService,
                                  QObject* parent = nullptr);
    // Without a picker service a plain ColorPickerService reads the pixels.
    ColorPickerViewModel(std::shared_ptr<ColorPickerServiceProtocol> colorPickerService,
                         std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService,
                         QObject* parent = nullptr);

    // The store of the recent colours; null when the view model was made without one.
    ColorHistoryServiceProtocol* colorHistoryService() const { return colorHistoryService_.get(); }
    const ColorPickerServiceProtocol& colorPickerService() const { return *colorPickerService_; }

    bool isColorPickingMode() const { return isColorPickingMode_; }
    void setColorPickingMode(bool value);
    const std::vector<PickedColor>& colorHistory() const { return colorHistory_; }
    void setColorHistory(std::vector<PickedColor> value);

    // The pointer's point in the screenshot image (points, bottom-left origin).
    const std::optional<QPointF>& cursorPosition() const { return cursorPosition_; }
    void setCursorPosition(std::optional<QPointF> value);
    const std::optional<PickedColor>& currentColor() const { return currentColor_; }
    void setCurrentColor(std::optional<PickedColor> value);
    const std::optional<PickedColor>& lastPickedColor() const { return lastPickedColor_; }
    ColorFormat currentFormat() const { return currentFormat_; }
    // Takes effect at once without becoming the preferred format (cycleFormat stores it).
    void setCurrentFormat(ColorFormat value);
    bool showMagnifier() const { return showMagnifier_; }
    void setShowMagnifier(bool value);
    double magnificationLevel() const { return magnificationLevel_; }
    void setMagnificationLevel(double value);
    const std::optional<QString>& toastMessage() const { return toastMessage_; }
    bool showCopiedFeedback() const { return showCopiedFeedback_; }

    // A colour was picked from the image.
    std::function<void(const PickedColor&)> onColorPicked;
    // Picking turned on (true) or off (false).
    std::function<void(bool)> onModeChanged;
    // A picked colour is to become the backdrop's; the eyedropper calls it after a double click.
    std::function<void(const PickedColor&)> onApplyToBackdrop;

    // Turns picking on, forgets the pointer and shows the magnifier; nothing when already on.
    void startColorPicking();
    // Turns picking off, forgets the pointer and hides the magnifier; nothing when already off.
    void stopColorPicking();
    // Commits the colour under the pointer: a new colour of its channels becomes the last one,
    // enters the history, is copied in the current format and is announced. Nothing without a
    // colour under the pointer.
    std::optional<PickedColor> handleClick();
    // Copies the last committed colour (else the one under the pointer) as plain text in the
    // given format (else the current one) and shows "Copied!" for 1.5 s.
    void copyColorToClipboard(std::optional<ColorFormat> format = std::nullopt);
    // hex -> rgb -> hsl -> hex; stores the new format and copies the last committed colour in it.
    void cycleFormat();

signals:
    void isColorPickingModeChanged();
    void colorHistoryChanged();
    void cursorPositionChanged();
    void currentColorChanged();
    void lastPickedColorChanged();
    void currentFormatChanged();
    void showMagnifierChanged();
    void magnificationLevelChanged();
    void toastMessageChanged();
    void showCopiedFeedbackChanged();

private:
    void loadPreferredFormat();
    void setShowCopiedFeedback(bool value);
    void setToastMessage(std::optional<QString> value);
    void forgetPointer();

    std::shared_ptr<ColorPickerServiceProtocol> colorPickerService_;
    std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService_;
    bool isColorPickingMode_ = false;
    std::optional<QPointF> cursorPosition_;
    std::optional<PickedColor> currentColor_;
    std::optional<PickedColor> lastPickedColor_;
    ColorFormat currentFormat_ = ColorFormat::hex;
    bool showMagnifier_ = true;
    double magnificationLevel_ = defaultMagnification;
    std::vector<PickedColor> colorHistory_;
    std::optional<QString> toastMessage_;
    bool showCopiedFeedback_ = false;
};

// The format after `format` in the cycle hex -> rgb -> hsl -> hex.
ColorFormat nextColorFormat(ColorFormat format);

} // namespace lumadex
