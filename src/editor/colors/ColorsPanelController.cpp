#include "editor/colors/ColorsPanelController.h"

#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorsPanelEditor.h"

namespace lumadex {

const std::array<UIColor, ColorsPanelController::presetCount>&
ColorsPanelController::presetColors() {
    using Name = UIColor::Name;
    static const std::array<UIColor, presetCount> presets{
        UIColor::named(Name::red),   UIColor::named(Name::orange), UIColor::named(Name::yellow),
        UIColor::named(Name::green), UIColor::named(Name::blue),   UIColor::named(Name::purple),
        UIColor::named(Name::pink),  UIColor::named(Name::white),  UIColor::named(Name::gray),
        UIColor::named(Name::black), UIColor::srgb(0.2, 0.2, 0.3), UIColor::srgb(0.95, 0.95, 0.95),
    };
    return presets;
}

ColorsPanelController::ColorsPanelController(ColorsPanelEditor& editor,
                                             ColorHistoryService& history, ColorScheme scheme,
                                             QObject* parent)
    : QObject(parent), editor_(editor), history_(history), scheme_(scheme) {}

const UIColor& ColorsPanelController::color(PickerTarget target) const {
    return target == PickerTarget::foreground ? foreground_ : background_;
}

void ColorsPanelController::show() {
    syncForeground();
    syncBackground();
}

void ColorsPanelController::editorToolColorChanged() {
    syncForeground();
}

void ColorsPanelController::editorBackdropChanged() {
    syncBackground();
}

void ColorsPanelController::syncForeground() {
    // A live change not yet written is the panel's own; the editor still holds the old colour.
    if (foregroundPending_) {
        return;
    }
    const CodableColor tool = editor_.toolColor();
    if (foreground_.deviceRGB(scheme_) != tool) {
        foreground_ = UIColor::srgb(tool);
        emit foregroundColorChanged();
    }
}

void ColorsPanelController::syncBackground() {
    const std::optional<CodableColor> solid = editor_.backdropSolidColor();
    if (solid && background_.deviceRGB(scheme_) != *solid) {
        background_ = UIColor::srgb(*solid);
        emit backgroundColorChanged();
    }
}

void ColorsPanelController::choosePreset(PickerTarget target, const UIColor& color) {
    if (target == PickerTarget::foreground) {
        setForeground(color, Step::whole, false);
    } else {
        setBackground(color, Step::whole, false);
    }
    // A preset is recorded whether or not the card is open.
    record(color);
}

void ColorsPanelController::chooseRecentColor(const UIColor& color) {
    setForeground(color, Step::whole, !activeTarget_);
}

void ColorsPanelController::commitFieldColor(PickerTarget target, const UIColor& color) {
    if (target == PickerTarget::foreground) {
        setForeground(color, Step::whole, !activeTarget_);
    } else {
        setBackground(color, Step::whole, !activeTarget_);
    }
}

void ColorsPanelController::openPicker(PickerTarget target) {
    if (activeTarget_ == target) {
        return;
    }
    pickerGestureEnded();
    activeTarget_ = target;
    emit activePickerTargetChanged();
}

void ColorsPanelController::closePicker() {
    if (!activeTarget_) {
        return;
    }
    pickerGestureEnded();
    activeTarget_.reset();
    emit activePickerTargetChanged();
}

void ColorsPanelController::pickerColorChanged(const UIColor& color) {
    if (!activeTarget_) {
        return;
    }
    if (*activeTarget_ == PickerTarget::foreground) {
        setForeground(color, Step::live, false);
    } else {
        setBackground(color, Step::live, false);
    }
}

void ColorsPanelController::pickerGestureEnded() {
    if (foregroundPending_) {
        foregroundPending_ = false;
        editor_.updateToolColor(foreground_.codable(scheme_));
    }
    if (backgroundPending_) {
        backgroundPending_ = false;
        editor_.saveState();
    }
}

void ColorsPanelController::applyPicker(const UIColor& color) {
    pickerGestureEnded();
    record(color);
    closePicker();
}

void ColorsPanelController::setForeground(const UIColor& color, Step step, bool recordIt) {
    if (color == foreground_) {
        return;
    }
    foreground_ = color;
    emit foregroundColorChanged();
    if (step == Step::live) {
        foregroundPending_ = true;
    } else {
        foregroundPending_ = false;
        editor_.updateToolColor(color.codable(scheme_));
    }
    if (recordIt) {
        record(color);
    }
}

void ColorsPanelController::setBackground(const UIColor& color, Step step, bool recordIt) {
    // A gradient or picture that still holds this colour turns solid all the same.
    if (color == background_ && editor_.isBackdropSolid()) {
        return;
    }
    if (!(color == background_)) {
        background_ = color;
        emit backgroundColorChanged();
    }
    editor_.setBackdropSolidColor(color.codable(scheme_));
    if (step == Step::live) {
        backgroundPending_ = true;
    } else {
        backgroundPending_ = false;
        editor_.saveState();
    }
    if (recordIt) {
        record(color);
    }
}

void ColorsPanelController::record(const UIColor& color) {
    history_.addUIColor(color.codable(scheme_));
}

} // namespace lumadex
