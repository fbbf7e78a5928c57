#pragma once

#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/PickedColor.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace lumadex {

// The eyedropper's state in one editor: whether colour picking is on, and the colours picked
// before. The editor installs the three callbacks; the eyedropper overlay calls them. The
// colour history is the history service's list, read when the view model is made; without a
// service it stays empty. GUI thread only.
class ColorPickerViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isColorPickingMode READ isColorPickingMode WRITE setColorPickingMode NOTIFY
                   isColorPickingModeChanged)
    Q_PROPERTY(std::vector<PickedColor> colorHistory READ colorHistory WRITE setColorHistory NOTIFY
                   colorHistoryChanged)

public:
    explicit ColorPickerViewModel(QObject* parent = nullptr);
    explicit ColorPickerViewModel(std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService,
                                  QObject* parent = nullptr);

    // The store of the recent colours; null when the view model was made without one.
    ColorHistoryServiceProtocol* colorHistoryService() const { return colorHistoryService_.get(); }

    bool isColorPickingMode() const { return isColorPickingMode_; }
    const std::vector<PickedColor>& colorHistory() const { return colorHistory_; }
    void setColorPickingMode(bool value);
    void setColorHistory(std::vector<PickedColor> value);

    // A colour was picked from the image.
    std::function<void(const PickedColor&)> onColorPicked;
    // Picking turned on (true) or off (false).
    std::function<void(bool)> onModeChanged;
    // A picked colour is to become the backdrop's.
    std::function<void(const PickedColor&)> onApplyToBackdrop;

    // Turns picking on and reports it; nothing when it is already on.
    void startColorPicking();
    // Turns picking off and reports it; nothing when it is already off.
    void stopColorPicking();

signals:
    void isColorPickingModeChanged();
    void colorHistoryChanged();

private:
    std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService_;
    bool isColorPickingMode_ = false;
    std::vector<PickedColor> colorHistory_;
};

} // namespace lumadex
