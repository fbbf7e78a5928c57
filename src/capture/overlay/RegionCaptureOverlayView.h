#pragma once

#include "capture/CaptureAction.h"
#include "capture/CaptureToolbarHooks.h"
#include "capture/RegionCaptureResult.h"
#include "capture/WindowInfo.h"
#include "capture/overlay/RegionSelectionState.h"
#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/colors/ColorPickerService.h"
#include "editor/colors/MagnifierView.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// The region selection over one display: a dimmed frozen still on which the user drags a
// rectangle or clicks the highlighted window under the pointer, with a magnifier and a crosshair
// while aiming and the size while dragging. Coordinates are its own (points, top-left origin);
// window-list coordinates are those plus the display's origin. The selection's state and rules
// live in RegionSelectionState; the view turns events into its calls and its state into pixels.
// Each pointer event repaints only what changed: the still is drawn straight from the image it
// was given, region by region, and dimmed while painting.
class RegionCaptureOverlayView : public QWidget {
    Q_OBJECT

public:
    using Phase = RegionSelectionState::Phase;
    using Completion = std::function<void(const RegionCaptureResult&)>;

    RegionCaptureOverlayView(const QRect& frame, Completion completion, QWidget* parent = nullptr);

    // The still in pixels (origin at the display's top-left), the display's rectangle in
    // window-list coordinates and its scale; no still means the live screen shows through.
    void setFrozenImage(std::optional<QImage> still, const QRectF& displayBounds, double scale);
    // Lets go of the still once the capture is over.
    void clearFrozenImage() { frozenImage_.reset(); }
    void setSnapEnabled(bool enabled) { selection_.setSnapEnabled(enabled); }
    void setMagnifierEnabled(bool enabled) { magnifierEnabled_ = enabled; }
    void setConfirmationMode(bool enabled) { selection_.setConfirmationMode(enabled); }
    void setWindowList(std::vector<WindowInfo> windows) {
        selection_.setWindowList(std::move(windows));
    }
    void setToolbarHooks(std::shared_ptr<CaptureToolbarHooks> hooks) {
        toolbar_ = std::move(hooks);
    }
    // Asked for the pointer shape in the adjusting phase; the window owns the cursor.
    void setCursorRequest(std::function<void(Qt::CursorShape)> request) {
        cursorRequest_ = std::move(request);
    }

    struct Cut {
        QImage image; // device pixel ratio = the display's scale
        QRectF rect;  // what was cut, window-list coordinates
    };
    // The still under a rectangle in window-list coordinates, cut to the display and rounded
    // outward to whole pixels; nothing without a still or when it hardly overlaps the display.
    std::optional<Cut> cropFrozenImage(const QRectF& rect) const;
    std::optional<region::Handle> handle(const QPointF& point) const;

    Phase phase() const { return selection_.phase(); }
    QRectF selectionRect() const { return selection_.selection(); }
    bool confirmationMode() const { return selection_.confirmationMode(); }
    const std::optional<WindowInfo>& hoveredWindow() const { return selection_.hoveredWindow(); }
    // The still as given, or nothing when the live screen shows through.
    const std::optional<QImage>& frozenImage() const { return frozenImage_; }
    // The magnifier's frame while it shows.
    std::optional<QRectF> magnifierFrame() const;
    const std::optional<MagnifierView>& magnifier() const { return magnifier_; }
    // The area the last pointer event asked to repaint.
    const QRegion& lastRepaint() const { return lastRepaint_; }
    // Declared for drawing on the selection before capture; never created here.
    QWidget* annotationCanvasHost() const { return annotationCanvasHost_; }

    // The annotation state of this selection, shared with the capture toolbar: created with the
    // overlay, with an undo log of its own, and kept across selections of the same capture.
    AnnotationViewModel& annotationViewModel() const { return *annotationVM_; }
    // Ends an adjustable selection from the toolbar: removes the toolbar and reports the
    // selection cut from the still with the annotations drawn so far, the action and the
    // editor's first tool.
    void finishCapture(CaptureAction action, std::optional<AnnotationTool> initialTool);
    // The toolbar's cancel: removes the toolbar and reports a cancellation.
    void cancelCapture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Marks {
        QRegion decorations; // borders, labels, handles, crosshair, magnifier
        QRect revealed;      // the undimmed rectangle
    };
    Marks marks() const;
    void repaintChanges(const Marks& before);

    void pressed(const QPointF& p);
    void dragged(const QPointF& p);
    void moved(const QPointF& p);
    void released(const QPointF& p);
    void updateMagnifier(const QPointF& p);
    void hideMagnifier() { magnifierVisible_ = false; }
    void report(const QRectF& viewRect, CaptureAction action,
                std::optional<AnnotationTool> initialTool);
    void teardownAnnotationUI();
    void requestCursor(Qt::CursorShape shape);

    QPointF toWindowList(const QPointF& p) const { return p + displayBounds_.topLeft(); }
    QRectF toWindowList(const QRectF& r) const { return r.translated(displayBounds_.topLeft()); }

    void drawStill(QPainter& painter, const QRegion& region) const;
    // The still (or the cleared window) with the dimming laid on all but the revealed rectangle.
    void drawBase(QPainter& painter, const QRegion& region, const QRectF& revealed) const;
    void drawDimensionLabel(QPainter& painter, const QRectF& r) const;
    QRectF dimensionLabelFrame(const QRectF& r) const;
    void drawHandles(QPainter& painter) const;

    Completion completion_;
    RegionSelectionState selection_;
    std::shared_ptr<CaptureToolbarHooks> toolbar_;
    AnnotationViewModel* annotationVM_ = nullptr; // a child of the view
    QPointer<QWidget> annotationCanvasHost_;
    std::optional<QImage> frozenImage_;
    QRectF displayBounds_;
    double displayScale_ = 2;
    bool magnifierEnabled_ = true;
    ColorPickerService colorPickerService_;
    std::optional<MagnifierView> magnifier_;
    QRectF magnifierFrame_;
    bool magnifierVisible_ = false;
    std::function<void(Qt::CursorShape)> cursorRequest_;
    QRegion lastRepaint_;
};

} // namespace lumadex
