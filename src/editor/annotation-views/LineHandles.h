#pragma once

#include <QPointF>
#include <algorithm>
#include <utility>

namespace lumadex {

// The width of the band that takes clicks around a line-like annotation (arrow, stroke,
// measurement): 10 more than the line, at least 20.
inline double lineHitWidth(double strokeWidth) {
    return std::max(strokeWidth + 10, 20.0);
}

// Keeps the two end handles of a line-like view in step with its selection: made (start first,
// so the end handle lies on top and takes a press where both meet) when shown, moved to the
// ends at every rebuild (a drag under way keeps its own start), deleted when hidden, which ends
// a drag under way.
template <typename Handle, typename MakeStart, typename MakeEnd>
void syncLineHandles(bool shown, Handle*& start, Handle*& end, std::pair<QPointF, QPointF> ends,
                     MakeStart makeStart, MakeEnd makeEnd) {
    if (!shown) {
        delete std::exchange(start, nullptr);
        delete std::exchange(end, nullptr);
        return;
    }
    if (start == nullptr) {
        delete std::exchange(end, nullptr);
        start = makeStart();
        end = makeEnd();
    }
    start->setPosition(ends.first);
    end->setPosition(ends.second);
}

} // namespace lumadex
