#include "capture/overlay/RegionSelectionState.h"

#include "capture/WindowList.h"

#include <cmath>

namespace lumadex {

RegionSelectionState::Press RegionSelectionState::press(const QPointF& p) {
    Press result = Press::started;
    if (phase_ == Phase::adjusting) {
        if (const auto h = handleAt(p)) {
            activeHandle_ = h;
            return Press::handle;
        }
        if (selection_.contains(p)) {
            isMoving_ = true;
            moveLast_ = p;
            return Press::selection;
        }
        phase_ = Phase::selecting;
        result = Press::restarted;
    }
    start_ = pointer_ = p;
    isDragging_ = true;
    didDrag_ = false;
    selection_ = QRectF();
    if (snapEnabled_) {
        // The window under the press itself: no hover reaches the state while a selection is
        // adjusted, and a click may come without a move before it, so the window hovered last
        // may be one the pointer has long left.
        hoveredWindow_ = windowAt(toWindowList(p), windows_);
    }
    pendingSnapWindow_ = snapEnabled_ ? hoveredWindow_ : std::nullopt;
    return result;
}

RegionSelectionState::Drag RegionSelectionState::drag(const QPointF& p, const QSizeF& view) {
    if (phase_ == Phase::adjusting) {
        if (activeHandle_) {
            const auto resized = region::resizedSelection(selection_, *activeHandle_, p);
            if (!resized) {
                return Drag::none;
            }
            selection_ = *resized;
            return Drag::adjusted;
        }
        if (isMoving_) {
            selection_ = region::movedSelection(selection_, p - moveLast_, view);
            moveLast_ = p;
            return Drag::adjusted;
        }
        return Drag::none;
    }
    if (!isDragging_) {
        return Drag::none;
    }
    pointer_ = p;
    const QPointF d = p - start_;
    if (std::hypot(d.x(), d.y()) > region::dragThreshold) {
        didDrag_ = true;
        pendingSnapWindow_.reset();
    }
    selection_ = region::spannedRect(start_, p);
    return Drag::spanning;
}

std::optional<Qt::CursorShape> RegionSelectionState::hover(const QPointF& p) {
    pointer_ = p;
    if (phase_ == Phase::adjusting) {
        if (handleAt(p)) {
            return Qt::CrossCursor;
        }
        return selection_.contains(p) ? Qt::OpenHandCursor : Qt::ArrowCursor;
    }
    if (!isDragging_ && snapEnabled_) {
        hoveredWindow_ = windowAt(toWindowList(p), windows_);
    }
    return std::nullopt;
}

RegionSelectionState::Release RegionSelectionState::release(const QPointF& p) {
    using Kind = Release::Kind;
    if (phase_ == Phase::adjusting) {
        activeHandle_.reset();
        isMoving_ = false;
        return {Kind::adjusted, selection_};
    }
    if (!isDragging_) {
        return {};
    }
    isDragging_ = false;
    pointer_ = p;
    selection_ = region::spannedRect(start_, p);
    QRectF chosen;
    if (region::isAcceptedDrag(didDrag_, selection_)) {
        chosen = selection_;
    } else if (pendingSnapWindow_) {
        chosen = toView(pendingSnapWindow_->bounds);
    } else {
        selection_ = QRectF();
        return {Kind::discarded, {}};
    }
    if (confirmationMode_) {
        // The selection stays adjustable until the toolbar reports.
        selection_ = chosen;
        phase_ = Phase::adjusting;
        return {Kind::adjustable, chosen};
    }
    return {Kind::chosen, chosen};
}

QRectF RegionSelectionState::hoveredRect() const {
    return hoveredWindow_ ? toView(hoveredWindow_->bounds) : QRectF();
}

QRectF RegionSelectionState::revealedRect() const {
    if (phase_ != Phase::selecting) {
        return selection_;
    }
    if (isDragging_) {
        return selection_.width() > 0 && selection_.height() > 0 ? selection_ : QRectF();
    }
    if (snapEnabled_ && hoveredWindow_) {
        return hoveredRect();
    }
    return {};
}

} // namespace lumadex
