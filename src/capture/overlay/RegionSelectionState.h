#pragma once

#include "capture/WindowInfo.h"
#include "capture/overlay/RegionSelectionGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace lumadex {

// Where the region selection stands, apart from any widget: aiming with the window under the
// pointer highlighted, dragging a rectangle, or (in confirmation mode) adjusting a released
// selection by its handles or by moving it. Each pointer call says what it did, so that the view
// only repaints, places the toolbar and reports. Points are the overlay's own (top-left origin);
// window-list coordinates are those plus the display's origin.
class RegionSelectionState {
public:
    enum class Phase {
        selecting,
        adjusting,  // confirmation mode: the released selection with handles and the toolbar
        annotating, // never entered; drawn like adjusting without handles
    };
    enum class Press {
        handle,    // a handle of the adjustable selection is held
        selection, // the adjustable selection is held to be moved
        started,   // a new selection starts
        restarted, // a press outside the adjustable selection left it and starts a new one
    };
    enum class Drag {
        none,
        adjusted, // the adjustable selection changed
        spanning, // the new selection follows the pointer
    };
    struct Release {
        enum class Kind {
            none,       // no selection was being made
            adjusted,   // a handle or the moved selection was let go
            discarded,  // a click on nothing, or a drag too small
            adjustable, // confirmation mode: rect is now the adjustable selection
            chosen,     // rect is the result
        };
        Kind kind = Kind::none;
        QRectF rect;
    };

    void setConfirmationMode(bool enabled) { confirmationMode_ = enabled; }
    bool confirmationMode() const { return confirmationMode_; }
    void setSnapEnabled(bool enabled) { snapEnabled_ = enabled; }
    bool snapEnabled() const { return snapEnabled_; }
    void setWindowList(std::vector<WindowInfo> windows) { windows_ = std::move(windows); }
    void setDisplayOrigin(const QPointF& origin) { displayOrigin_ = origin; }

    Press press(const QPointF& p);
    // view: the overlay's size, inside which a moved selection stays.
    Drag drag(const QPointF& p, const QSizeF& view);
    // A move without the button. While adjusting, the pointer shape the spot asks for.
    std::optional<Qt::CursorShape> hover(const QPointF& p);
    Release release(const QPointF& p);

    Phase phase() const { return phase_; }
    QRectF selection() const { return selection_; }
    bool isDragging() const { return isDragging_; }
    QPointF pointer() const { return pointer_; }
    const std::optional<WindowInfo>& hoveredWindow() const { return hoveredWindow_; }
    std::optional<region::Handle> handleAt(const QPointF& p) const {
        return region::handleAt(selection_, p);
    }
    // The hovered window's rectangle in the overlay's points.
    QRectF hoveredRect() const;
    // What shows undimmed: the selection, the rectangle being dragged or the hovered window.
    QRectF revealedRect() const;

private:
    QPointF toWindowList(const QPointF& p) const { return p + displayOrigin_; }
    QRectF toView(const QRectF& r) const { return r.translated(-displayOrigin_); }

    Phase phase_ = Phase::selecting;
    bool confirmationMode_ = true;
    bool snapEnabled_ = true;
    bool isDragging_ = false;
    bool didDrag_ = false;
    QPointF start_;
    QPointF pointer_;
    QRectF selection_;
    std::optional<region::Handle> activeHandle_;
    bool isMoving_ = false;
    QPointF moveLast_;
    std::vector<WindowInfo> windows_;
    QPointF displayOrigin_;
    std::optional<WindowInfo> hoveredWindow_;
    std::optional<WindowInfo> pendingSnapWindow_;
};

} // namespace lumadex
