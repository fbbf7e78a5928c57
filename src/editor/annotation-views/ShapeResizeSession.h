#pragma once

#include "editor/annotation-views/RotatingControlPoint.h"
#include "editor/annotation-views/ShapeResizeGeometry.h"

#include <QObject>
#include <cstdint>
#include <functional>

class QGraphicsItem;

namespace lumadex {

class DimensionLabelView;

// The transient state of a shape view's resize drag: whether a handle is being dragged and which
// sizes the latest step snapped. A step's flags are written one turn of the event loop later
// (the size label turns green after the step's update has been drawn); they belong to the drag
// that queued them, so a turn that comes after its drag ended changes nothing. The end of a drag
// clears the flags at once. `changed` runs after every change of the state.
class ShapeResizeSession {
public:
    explicit ShapeResizeSession(std::function<void()> changed);

    bool isDragging() const { return isDragging_; }
    const SizeSnapFlags& flags() const { return flags_; }
    bool isSnapped() const { return flags_.width || flags_.height; }

    void begin();
    void end();
    void queueFlags(SizeSnapFlags flags);
    // Changes after this are no longer reported (the owner is being destroyed).
    void stopReporting() {
        changed_ = [] {};
    }

private:
    QObject queue_; // queued writes die with the view
    std::function<void()> changed_;
    bool isDragging_ = false;
    SizeSnapFlags flags_;
    std::uint64_t drag_ = 0; // counts drags, naming the one a queued write belongs to
};

// Shows the size label above a shape while `text` is given, replacing the previous label
// (a label's look is fixed when it is made); removes it otherwise.
void showSizeLabel(DimensionLabelView*& label, QGraphicsItem* owner,
                   const std::optional<QString>& text, QPointF topMiddle, bool snapped);

// Keeps a shape's resize handles in step with its selection: made when shown, rebuilt from the
// current fields at every rebuild (a drag under way survives), deleted when hidden.
template <std::size_t N, typename Handle, typename Fields>
void syncShapeHandles(bool shown, std::array<Handle*, N>& handles, QGraphicsItem* owner,
                      Fields fieldsFor) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!shown) {
            delete std::exchange(handles[i], nullptr);
        } else if (handles[i] == nullptr) {
            handles[i] = new Handle(fieldsFor(i), owner);
        } else {
            handles[i]->rebuild(fieldsFor(i));
        }
    }
}

} // namespace lumadex
