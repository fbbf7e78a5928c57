#pragma once

#include "render/FrameView.h"

#include <QWidget>
#include <memory>

namespace lumadex {

class CanvasEyedropper;
class CanvasView;
class EditorViewModel;

// The editor's canvas area: measures the space it is given and hosts the canvas at that size,
// over the control background at half opacity. The canvas is told every new size. While the
// editor picks colours, the eyedropper lies over the canvas.
class CanvasContainerView : public QWidget {
    Q_OBJECT

public:
    // `frameRenderer` draws the window chrome (none: the painted chrome).
    explicit CanvasContainerView(std::shared_ptr<EditorViewModel> viewModel,
                                 std::shared_ptr<FrameViewRenderer> frameRenderer = nullptr,
                                 QWidget* parent = nullptr);

    CanvasView& canvas() const { return *canvas_; }
    CanvasEyedropper& eyedropper() const { return *eyedropper_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CanvasView* canvas_;
    CanvasEyedropper* eyedropper_;
};

} // namespace lumadex
