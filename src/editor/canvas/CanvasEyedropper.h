#pragma once

#include "editor/colors/EyedropperGeometry.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace lumadex {

class CanvasView;
class ColorPickerOverlayView;

// Lays the eyedropper over the canvas while the editor picks colours and has a screenshot, and
// takes it away when picking stops or the screenshot goes. The eyedropper covers `host`, the
// widget the canvas fills exactly, so its view space is the canvas's; it reads the canvas's zoom,
// turn and pan afresh on every pointer move. The canvas takes the keyboard when the eyedropper
// comes and whenever the pointer enters it, so Escape ends picking there.
class CanvasEyedropper : public QObject {
    Q_OBJECT

public:
    CanvasEyedropper(CanvasView& canvas, QWidget& host);

    // The eyedropper while it is shown; none otherwise.
    ColorPickerOverlayView* overlay() const;

    // The canvas as the eyedropper maps through it: its displayed transform, the content's
    // displayed size and the screenshot's place in that content.
    static eyedropper::CanvasLayout layoutOf(const CanvasView& canvas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void removeOverlay();

    CanvasView& canvas_;
    QWidget& host_;
    QPointer<ColorPickerOverlayView> overlay_;
};

} // namespace lumadex
