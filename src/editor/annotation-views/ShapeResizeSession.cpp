#include "editor/annotation-views/ShapeResizeSession.h"

#include "editor/annotation-toolbar/DimensionLabelView.h"

namespace lumadex {
namespace {

constexpr double sizeLabelRise = 20;

} // namespace

ShapeResizeSession::ShapeResizeSession(std::function<void()> changed)
    : changed_(std::move(changed)) {}

void ShapeResizeSession::begin() {
    isDragging_ = true;
    ++drag_;
    changed_();
}

void ShapeResizeSession::end() {
    isDragging_ = false;
    flags_ = {};
    changed_();
}

void ShapeResizeSession::queueFlags(SizeSnapFlags flags) {
    QMetaObject::invokeMethod(
        &queue_,
        [this, flags, drag = drag_] {
            if (isDragging_ && drag == drag_) {
                flags_ = flags;
                changed_();
            }
        },
        Qt::QueuedConnection);
}

void showSizeLabel(DimensionLabelView*& label, QGraphicsItem* owner,
                   const std::optional<QString>& text, QPointF topMiddle, bool snapped) {
    delete std::exchange(label, nullptr);
    if (text) {
        label = new DimensionLabelView(*text, topMiddle, QSizeF(0, -sizeLabelRise), snapped, owner);
    }
}

} // namespace lumadex
