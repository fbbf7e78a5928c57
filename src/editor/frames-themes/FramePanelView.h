#pragma once

#include "editor/frames-themes/PanelBindings.h"

#include <QWidget>

class QFrame;

namespace lumadex {

class FrameScaleSlider;
class FrameStyleSelector;

// The frame section of the editor's right panel: the style grid and, while a frame is chosen,
// a divider and the scale controls. A style click stores the style and takes one undo snapshot
// (also for the style already chosen); a scale is stored clamped to 0.5-2 and takes no snapshot,
// since the editor's snapshot does not hold the scale.
class FramePanelView : public QWidget {
    Q_OBJECT

public:
    explicit FramePanelView(FramePanelBindings bindings, QWidget* parent = nullptr);

    // Shows the editor's current style and scale; call it when either changes.
    void refresh();

    FrameStyleSelector* selector() const { return selector_; }
    FrameScaleSlider* scaleSlider() const { return scale_; }

private:
    FramePanelBindings bindings_;
    FrameStyleSelector* selector_;
    QFrame* divider_;
    FrameScaleSlider* scale_;
};

} // namespace lumadex
