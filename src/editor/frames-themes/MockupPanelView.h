#pragma once

#include "editor/frames-themes/PanelBindings.h"

#include <QWidget>

namespace lumadex {

class CornerRadiusSlider;
class ShadowSettingsView;

// The mockup section of the editor's right panel: the card's corner radius, then its shadow.
// A radius is stored clamped to 0-48 as the user drags (the canvas follows) and one undo
// snapshot ends each gesture; a quick radius, the shadow switch, an intensity or a light source
// is stored with one snapshot.
class MockupPanelView : public QWidget {
    Q_OBJECT

public:
    explicit MockupPanelView(MockupPanelBindings bindings, QWidget* parent = nullptr);

    // Shows the editor's current mockup settings; call it when they change.
    void refresh();

    CornerRadiusSlider* cornerRadius() const { return radius_; }
    ShadowSettingsView* shadow() const { return shadow_; }

private:
    // Stores the mockup with one change made to it.
    template <class Change> void write(Change change);

    MockupPanelBindings bindings_;
    CornerRadiusSlider* radius_;
    ShadowSettingsView* shadow_;
};

} // namespace lumadex
