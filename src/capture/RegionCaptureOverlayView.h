#pragma once

#include "capture/CaptureAction.h"
#include "capture/CaptureToolbarHooks.h"
#include "capture/MagnifierView.h"
#include "capture/RegionCaptureResult.h"
#include "capture/RegionSelectionGeometry.h"
#include "capture/WindowInfo.h"
#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/colors/ColorPickerService.h"

#include <QPixmap>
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
// window-list coordinates are those plus the display's origin. Each pointer event repaints only
// what changed: the still is drawn from cached pixmaps, region by region.
class RegionCaptureOverlayView : public QWidget {
    Q_OBJECT

public:
    enum class Phase {
        selecting,
        adjusting,  // confirmation mode: the released selection with handles and the toolbar
        annotating, // never entered; drawn like adjusting without handles
    };
    using Completion = std::function<void(const RegionCaptureResult&)>;

    RegionCaptureOverlayView(const QRect& frame, Completion completion, QWidget* parent = nullptr);

    // The still in pixels (origin at the display's top-left), the display's rectangle in
    // window-list coordinates and its scale; no still means the live screen shows through.
    void setFrozenImage(std::optional<QImage> still, const QRectF& displayBounds, double scale);
    void setSnapEnabled(bool enabled) { snapEnabled_ = enabled; }
    void setMagnifierEnabled(bool enabled) { magnifierEnabled_ = enabled; }
    void setConfirmationMode(bool enabled) { confirmationMode_ = enabled; }
    void setWindowList(std::vector<WindowInfo> windows) { windowList_ = std::move(windows); }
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

    Phase phase() const { return phase_; }
    QRectF selectionRect() const { return selectionRect_; }
    bool confirmationMode() const { return confirmationMode_; }
    const std::optional<WindowInfo>& hoveredWindow() const { return hoveredWindow_; }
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
    void beginSelection(const QPointF& p);
    void updateMagnifier(const QPointF& p);
    void hideMagnifier() { magnifierVisible_ = false; }
    void report(const QRectF& viewRect, CaptureAction action,
                std::optional<AnnotationTool> initialTool);
    void teardownAnnotationUI();
    void requestCursor(Qt::CursorShape shape);

    QPointF toWindowList(const QPointF& p) const { return p + displayBounds_.topLeft(); }
    QRectF toWindowList(const QRectF& r) const { return r.translated(displayBounds_.topLeft()); }
    QRectF toView(const QRectF& r) const { return r.translated(-displayBounds_.topLeft()); }
    QRectF revealedRect() const;

    void drawBase(QPainter& painter, const QRegion& region) const;
    void reveal(QPainter& painter, const QRectF& rect, const QRegion& region) const;
    void drawDimensionLabel(QPainter& painter, const QRectF& r) const;
    QRectF dimensionLabelFrame(const QRectF& r) const;
    void drawHandles(QPainter& painter) const;

    Completion completion_;
    bool isDragging_ = false;
    bool didDrag_ = false;
    QPointF startPoint_;
    QPointF currentPoint_;
    QRectF selectionRect_;
    bool confirmationMode_ = true;
    Phase phase_ = Phase::selecting;
    std::shared_ptr<CaptureToolbarHooks> toolbar_;
    AnnotationViewModel* annotationVM_ = nullptr; // a child of the view
    QPointer<QWidget> annotationCanvasHost_;
    std::optional<region::Handle> activeHandle_;
    bool isMovingSelection_ = false;
    QPointF moveLastPoint_;
    bool snapEnabled_ = true;
    std::vector<WindowInfo> windowList_;
    std::optional<WindowInfo> hoveredWindow_;
    std::optional<WindowInfo> pendingSnapWindow_;
    std::optional<QImage> frozenImage_;
    QPixmap stillPixmap_;  // the still as drawn
    QPixmap dimmedPixmap_; // the still with the dimming already laid over it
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
