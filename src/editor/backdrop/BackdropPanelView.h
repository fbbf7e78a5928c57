#pragma once

#include "editor/backdrop/BackdropBindings.h"
#include "model/BackdropSettings.h"

#include <QWidget>
#include <memory>

class QVBoxLayout;

namespace lumadex {

class AdvancedEffectsSection;
class BackdropTypePicker;
class BackdropValueSlider;

// The backdrop section of the editor's right-hand panel: the type, the base background of that
// type, padding, opacity and the advanced effects. It keeps no copy of the backdrop: every
// control reads the editor's backdrop through its binding, and `refresh` (called on every change
// of the backdrop) brings them up to date.
class BackdropPanelView : public QWidget {
    Q_OBJECT

public:
    explicit BackdropPanelView(std::unique_ptr<BackdropEditorHost> host, QWidget* parent = nullptr);
    ~BackdropPanelView() override;

    void refresh();

    const BackdropBindings& bindings() const { return bindings_; }
    BackdropTypePicker* typePicker() const { return typePicker_; }
    // The element of the current type: a note, the solid colour picker, the gradient picker or
    // the picture chooser.
    QWidget* baseBackground() const { return base_; }
    BackdropValueSlider* paddingSlider() const { return padding_; }
    BackdropValueSlider* opacitySlider() const { return opacity_; }
    AdvancedEffectsSection* advancedEffects() const { return advanced_; }

private:
    QWidget* makeBaseBackground(BackdropType type);
    void refreshBase();

    std::unique_ptr<BackdropEditorHost> host_;
    BackdropBindings bindings_;
    QVBoxLayout* baseSlot_;
    BackdropTypePicker* typePicker_;
    QWidget* base_ = nullptr;
    BackdropType baseType_ = BackdropType::none;
    BackdropValueSlider* padding_;
    BackdropValueSlider* opacity_;
    AdvancedEffectsSection* advanced_;
};

} // namespace lumadex
